#pragma once

namespace tavones {

class Bitmap;
class Canvas;

// Copies the 16 by 16 square at the top-left of `mark` to (x, y) of the
// canvas, unscaled. Parts of the square the bitmap does not have (an empty
// picture) leave the canvas alone.
void DrawMark(Canvas& canvas, int x, int y, const Bitmap& mark);

}  // namespace tavones
