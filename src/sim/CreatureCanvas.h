#pragma once

#include <string_view>

#include "sim/tActivity.h"
#include "sim/tSex.h"

namespace tavones {

// What a creature needs to draw itself. Coordinates are scene pixels; a
// "mark" is a 16x16 square copied unscaled with its top-left at (x, y).
// The renderer maps these onto real bitmaps; counting runs use a canvas
// that draws nothing.
class CreatureCanvas {
public:
    virtual ~CreatureCanvas() = default;
    // False for a canvas that draws nothing: drawing then only counts.
    virtual bool DrawsPixels() const { return true; }
    // The 16x16 square of species `species`' picture stretched into the
    // rectangle (left, top)-(right, bottom), right and bottom exclusive.
    virtual void DrawSpeciesPicture(int species, int left, int top, int right, int bottom) = 0;
    // Text in the canvas's current font and brush, top-left at (x, y).
    virtual void DrawText(int x, int y, std::string_view text) = 0;
    virtual void DrawSexMark(tSex sex, int x, int y) = 0;
    virtual void DrawActivityMark(tActivity activity, int x, int y) = 0;
    // The picture of species `species` as a mark.
    virtual void DrawSpeciesMark(int species, int x, int y) = 0;
};

}  // namespace tavones
