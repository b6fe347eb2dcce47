#pragma once

namespace tavones {

class Bitmap;
class Canvas;

// Copies the 16x16 square at the bitmap's top-left to (x, y)-(x + 16, y + 16)
// of the canvas, unscaled and clipped. A null bitmap draws nothing.
void DrawMark(Canvas& canvas, int x, int y, const Bitmap* bitmap);

}  // namespace tavones
