#pragma once

namespace tavones {

class Bitmap;
class Canvas;

// Copies the 16x16 square at the top-left of `mark` to (x, y)-(x + 16,
// y + 16) of the canvas, unscaled and clipped. Parts of the square the
// bitmap does not have (an empty picture) leave the canvas alone.
void DrawMark(Canvas& canvas, int x, int y, const Bitmap& mark);

}  // namespace tavones
