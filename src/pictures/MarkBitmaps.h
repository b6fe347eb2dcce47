#pragma once

#include <array>

#include "pictures/PictureHelpers.h"

namespace tavones {

// The bitmaps the saver window prepares and draws with: the sex marks
// (element 0 male, picture 12; element 1 female, picture 11), the activity
// marks indexed by activity (pictures 17 down to 13), and the three screen
// bitmaps (0 the scene, 1 the scroll buffer, 2 the preview buffer). All
// null until created.
struct MarkBitmaps {
    std::array<BitmapPtr, 2> SexMarks;
    std::array<BitmapPtr, 5> ActivityMarks;
    std::array<BitmapPtr, 3> ScreenBitmaps;

    // CreateBitmaps on ScreenBitmaps, then ActivityMarks, then SexMarks.
    void CreateMarkBitmaps();
    // FreeBitmaps on the same three arrays, in the same order.
    void FreeMarkBitmaps();
};

}  // namespace tavones
