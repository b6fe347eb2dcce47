#pragma once

#include <string_view>

#include "gfx/Color.h"

namespace tavones {

// The drawing the picture chooser needs. Rectangles are left, top, right,
// bottom in client pixels, right and bottom exclusive.
class PictureCanvas {
public:
    virtual ~PictureCanvas() = default;

    virtual void FillRect(int left, int top, int right, int bottom, TColor color) = 0;
    // A rectangle filled with `fill` and outlined with a pen `penWidth`
    // pixels wide centred on its edges.
    virtual void FrameRect(int left, int top, int right, int bottom, int penWidth, TColor pen, TColor fill) = 0;
    // Picture `index` of the picture list stretched into the rectangle;
    // transparent: its background colour (its bottom-left pixel) left out.
    virtual void DrawPicture(int index, int left, int top, int right, int bottom, bool transparent) = 0;
    // Text with its top-left corner at (x, y) on a `background` box.
    virtual void DrawText(int x, int y, std::string_view text, TColor color, TColor background) = 0;
};

}  // namespace tavones
