/*
 * Copies the mark's top-left MarkSize square unscaled, with its corner at (x, y).
 */
#include "saver/DrawMark.h"

#include "gfx/Canvas.h"
#include "sim/WorldGeometry.h"

namespace tavones {

void DrawMark(Canvas& canvas, int x, int y, const Bitmap& mark) {
    canvas.CopyAt(x, y, mark, {0, 0, MarkSize, MarkSize});
}

}  // namespace tavones
