#include "options/win32/GdiPictureCanvas.h"

#include <string>

#include "gfx/PixelColor.h"
#include "gfx/win32/WideText.h"
#include "options/win32/PicturePainter.h"

namespace tavones {

COLORREF GdiColor(TColor color) {
    const auto pixel = ColorToPixel(color);
    if (!pixel) return RGB(0, 0, 0);
    return RGB((*pixel >> 16) & 0xFF, (*pixel >> 8) & 0xFF, *pixel & 0xFF);
}

void GdiPictureCanvas::FillRect(int left, int top, int right, int bottom, TColor color) {
    const RECT box{left, top, right, bottom};
    const HBRUSH brush = ::CreateSolidBrush(GdiColor(color));
    ::FillRect(dc_, &box, brush);
    ::DeleteObject(brush);
}

void GdiPictureCanvas::FrameRect(int left, int top, int right, int bottom, int penWidth, TColor pen, TColor fill) {
    // A geometric pen is centred on the rectangle's edges, as the chooser's
    // frame is drawn; the brush fills the inside.
    LOGBRUSH penBrush{BS_SOLID, GdiColor(pen), 0};
    const HPEN outline =
        ::ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_JOIN_MITER | PS_ENDCAP_SQUARE, static_cast<DWORD>(penWidth),
                       &penBrush, 0, nullptr);
    const HBRUSH inside = ::CreateSolidBrush(GdiColor(fill));
    const HGDIOBJ oldPen = ::SelectObject(dc_, outline);
    const HGDIOBJ oldBrush = ::SelectObject(dc_, inside);
    ::Rectangle(dc_, left, top, right, bottom);
    ::SelectObject(dc_, oldBrush);
    ::SelectObject(dc_, oldPen);
    ::DeleteObject(inside);
    ::DeleteObject(outline);
}

void GdiPictureCanvas::DrawPicture(int index, int left, int top, int right, int bottom, bool transparent) {
    pictures_.Draw(dc_, RECT{left, top, right, bottom}, index, transparent);
}

void GdiPictureCanvas::DrawText(int x, int y, std::string_view text, TColor color, TColor background) {
    const std::wstring wide = WideFromUtf8(text);
    const HGDIOBJ oldFont = font_ != nullptr ? ::SelectObject(dc_, font_) : nullptr;
    ::SetTextColor(dc_, GdiColor(color));
    ::SetBkColor(dc_, GdiColor(background));
    ::SetBkMode(dc_, OPAQUE);
    ::TextOutW(dc_, x, y, wide.c_str(), static_cast<int>(wide.size()));
    if (oldFont != nullptr) ::SelectObject(dc_, oldFont);
}

}  // namespace tavones
