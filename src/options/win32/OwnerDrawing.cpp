#include "options/win32/OwnerDrawing.h"

#include <algorithm>

#include "options/win32/GdiPictureCanvas.h"
#include "options/win32/PicturePainter.h"

namespace tavones {
namespace {

constexpr int PictureSize = 16;
constexpr int PictureIndent = 6;
constexpr int TextIndent = PictureIndent + PictureSize + 6;

COLORREF Halfway(COLORREF a, COLORREF b) {
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2,
               (GetBValue(a) + GetBValue(b)) / 2);
}

void Fill(HDC dc, const RECT& box, COLORREF color) {
    const HBRUSH brush = ::CreateSolidBrush(color);
    ::FillRect(dc, &box, brush);
    ::DeleteObject(brush);
}

}  // namespace

SpeciesItemLayout LayOutSpeciesItem(const RECT& item) {
    return {RECT{item.left + PictureIndent, item.top, item.left + PictureIndent + PictureSize, item.top + PictureSize},
            POINT{item.left + TextIndent, item.top}};
}

int SpeciesItemHeight(HWND dialog) {
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(dialog, WM_GETFONT, 0, 0));
    const HDC dc = ::GetDC(dialog);
    const HGDIOBJ old = font != nullptr ? ::SelectObject(dc, font) : nullptr;
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    if (old != nullptr) ::SelectObject(dc, old);
    ::ReleaseDC(dialog, dc);
    return std::max<int>(PictureSize, metrics.tmHeight);
}

void DrawSpeciesItem(const DRAWITEMSTRUCT& item, const std::wstring& text, int picture, PicturePainter& pictures) {
    const HDC dc = item.hDC;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    if (text.empty()) {
        // No entry (an empty selector): only its ground.
        ::FillRect(dc, &item.rcItem, ::GetSysColorBrush(disabled ? COLOR_BTNFACE : COLOR_WINDOW));
        return;
    }
    ::FillRect(dc, &item.rcItem, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const SpeciesItemLayout layout = LayOutSpeciesItem(item.rcItem);
    pictures.Draw(dc, layout.Picture, picture, false);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(disabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    ::TextOutW(dc, layout.Text.x, layout.Text.y, text.c_str(), static_cast<int>(text.size()));
    if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0) ::DrawFocusRect(dc, &item.rcItem);
}

void DrawSwatch(const DRAWITEMSTRUCT& item, TColor color) {
    const bool enabled = ::IsWindowEnabled(item.hwndItem) != FALSE;
    COLORREF fill = GdiColor(color);
    if (!enabled) fill = Halfway(fill, ::GetSysColor(COLOR_BTNFACE));
    Fill(item.hDC, item.rcItem, fill);
    ::FrameRect(item.hDC, &item.rcItem, ::GetSysColorBrush(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
}

void DrawPictureBox(const DRAWITEMSTRUCT& item, int picture, PicturePainter& pictures) {
    pictures.Draw(item.hDC, item.rcItem, picture, false);
}

}  // namespace tavones
