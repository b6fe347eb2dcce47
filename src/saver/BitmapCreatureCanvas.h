#pragma once

#include "saver/CreatureBitmaps.h"
#include "sim/CreatureCanvas.h"

namespace tavones {

class Canvas;

// Draws creatures into a scene through a gfx canvas: species pictures
// stretched into their cells, marks copied unscaled, the energy text in the
// canvas's current font, colour and brush. Everything is clipped at the
// scene's edges (marks above the top row or below the bottom one included).
class BitmapCreatureCanvas final : public CreatureCanvas {
public:
    BitmapCreatureCanvas(Canvas& canvas, const CreatureBitmaps& bitmaps) : canvas_(canvas), bitmaps_(bitmaps) {}

    void DrawSpeciesPicture(int species, int left, int top, int right, int bottom) override;
    void DrawText(int x, int y, std::string_view text) override;
    void DrawSexMark(tSex sex, int x, int y) override;
    void DrawActivityMark(tActivity activity, int x, int y) override;
    void DrawSpeciesMark(int species, int x, int y) override;

private:
    const Bitmap* Picture(int species) const;
    void Mark(int x, int y, const Bitmap* bitmap);

    Canvas& canvas_;
    const CreatureBitmaps& bitmaps_;
};

}  // namespace tavones
