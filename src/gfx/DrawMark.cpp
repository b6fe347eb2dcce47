#include "gfx/DrawMark.h"

#include "gfx/Canvas.h"

namespace tavones {

void DrawMark(Canvas& canvas, int x, int y, const Bitmap& mark) {
    constexpr int Side = 16;
    canvas.CopyAt(x, y, mark, {0, 0, Side, Side});
}

}  // namespace tavones
