/*
 * Carries out the creature drawing calls on a Canvas, using the bitmap pointers in
 * CreatureBitmaps. Species pictures pass through Picture's range check, and marks pass through
 * Mark's null check. Every mark is copied unscaled by DrawMark.
 */
#include "saver/BitmapCreatureCanvas.h"

#include "gfx/Canvas.h"
#include "saver/DrawMark.h"
#include "sim/WorldGeometry.h"

namespace tavones {

const Bitmap* BitmapCreatureCanvas::Picture(int species) const {
    if (species < 0 || species >= SpeciesCount) return nullptr;
    return bitmaps_.Pictures[static_cast<std::size_t>(species)];
}

void BitmapCreatureCanvas::DrawSpeciesPicture(int species, int left, int top, int right, int bottom) {
    const Bitmap* picture = Picture(species);
    if (picture == nullptr) return;
    const Bitmap* cell = bitmaps_.CellPictures[static_cast<std::size_t>(species)];
    // The widths are subtracted in long long so that extreme coordinates cannot overflow. When the
    // requested rectangle matches the pre-stretched cell exactly (for example 32 by 32 for left
    // 10, right 42), a plain copy gives the same pixels as the stretch below.
    if (cell != nullptr && static_cast<long long>(right) - left == cell->Width() &&
        static_cast<long long>(bottom) - top == cell->Height()) {
        canvas_.CopyAt(left, top, *cell, {0, 0, cell->Width(), cell->Height()});
        return;
    }
    // Otherwise the MarkSize square of the picture is stretched into the requested rectangle.
    canvas_.CopyRect({left, top, right, bottom}, *picture, {0, 0, MarkSize, MarkSize});
}

void BitmapCreatureCanvas::DrawText(int x, int y, std::string_view text) { canvas_.TextOut(x, y, text); }

void BitmapCreatureCanvas::DrawSexMark(tSex sex, int x, int y) {
    // The enum value is used as the array index; any value at or past the array's size draws
    // nothing.
    const auto i = static_cast<std::size_t>(sex);
    if (i < bitmaps_.SexMarks.size()) Mark(x, y, bitmaps_.SexMarks[i]);
}

void BitmapCreatureCanvas::DrawActivityMark(tActivity activity, int x, int y) {
    const auto i = static_cast<std::size_t>(activity);
    if (i < bitmaps_.ActivityMarks.size()) Mark(x, y, bitmaps_.ActivityMarks[i]);
}

void BitmapCreatureCanvas::DrawSpeciesMark(int species, int x, int y) { Mark(x, y, Picture(species)); }

void BitmapCreatureCanvas::Mark(int x, int y, const Bitmap* bitmap) {
    if (bitmap != nullptr) DrawMark(canvas_, x, y, *bitmap);
}

}  // namespace tavones
