#pragma once

#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Rect.h"

namespace tavones {

// Brings `frame` into a `window` of another size, nearest pixel, so
// pictures stay crisp: all of it when the window does not hold the last
// frame, else only the window pixels that the frame's `drawn` rectangles
// reach. Appends the window rectangles it wrote to `written`.
void StretchFrame(const Bitmap& frame, const std::vector<Rect>& drawn, bool windowHolds, Bitmap& window,
                  std::vector<Rect>& written);

}  // namespace tavones
