#pragma once

#include <vector>

#include "gfx/Rect.h"

namespace tavones {

// Joins rectangles that one copy covers for less than copying them apart,
// where a copy costs its pixels plus `rowCost` pixels for each of its rows
// (a server copies row by row, and a short row costs it far more than its
// pixels). Side by side parts a few pixels apart become one; parts with
// rows between them never do. The result covers every pixel of the parts
// and lies within their bounding box, so it copies only pixels a copy of
// that box would; the rectangles may overlap. Empty ones are dropped.
void JoinForCopying(std::vector<Rect>& rects, int rowCost);

}  // namespace tavones
