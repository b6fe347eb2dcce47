/*
 * Creates or frees the saver's screen, activity and sex-mark bitmaps as one set, through the array
 * helpers.
 */
#include "pictures/MarkBitmaps.h"

namespace tavones {

void MarkBitmaps::CreateMarkBitmaps() {
    CreateBitmaps(ScreenBitmaps);
    CreateBitmaps(ActivityMarks);
    CreateBitmaps(SexMarks);
}

void MarkBitmaps::FreeMarkBitmaps() {
    FreeBitmaps(ScreenBitmaps);
    FreeBitmaps(ActivityMarks);
    FreeBitmaps(SexMarks);
}

}  // namespace tavones
