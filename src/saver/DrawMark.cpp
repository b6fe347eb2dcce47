#include "saver/DrawMark.h"

#include "gfx/Canvas.h"
#include "sim/WorldGeometry.h"

namespace tavones {

void DrawMark(Canvas& canvas, int x, int y, const Bitmap* bitmap) {
    if (bitmap == nullptr) return;
    canvas.CopyRect({x, y, x + MarkSize, y + MarkSize}, *bitmap, {0, 0, MarkSize, MarkSize});
}

}  // namespace tavones
