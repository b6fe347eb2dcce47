#pragma once

#include <windows.h>

#include "options/PictureCanvas.h"

namespace tavones {

class PicturePainter;

// The picture chooser's drawing on a GDI device context; text in `font`.
class GdiPictureCanvas final : public PictureCanvas {
public:
    GdiPictureCanvas(HDC dc, PicturePainter& pictures, HFONT font) : dc_(dc), pictures_(pictures), font_(font) {}

    void FillRect(int left, int top, int right, int bottom, TColor color) override;
    void FrameRect(int left, int top, int right, int bottom, int penWidth, TColor pen, TColor fill) override;
    void DrawPicture(int index, int left, int top, int right, int bottom, bool transparent) override;
    void DrawText(int x, int y, std::string_view text, TColor color, TColor background) override;

private:
    HDC dc_;
    PicturePainter& pictures_;
    HFONT font_;
};

// The GDI colour a colour value paints (system colours as the saver paints
// them); black for one that paints nothing.
COLORREF GdiColor(TColor color);

}  // namespace tavones
