#include "saver/win32/DibFrame.h"

#include <cstdint>

namespace tavones {

bool DibFrame::Resize(int width, int height) {
    if (!section_.Empty() && width == Width() && height == Height()) return true;
    holds_ = false;
    return section_.Resize(width, height);
}

void DibFrame::Show(HDC dc, const RECT& dest, const std::vector<Rect>* changed) const {
    if (Empty()) return;
    const int width = dest.right - dest.left;
    const int height = dest.bottom - dest.top;
    if (width == Width() && height == Height()) {
        if (changed == nullptr) {
            ::BitBlt(dc, dest.left, dest.top, width, height, section_.Dc(), 0, 0, SRCCOPY);
            return;
        }
        for (const Rect& r : *changed) {
            if (r.Right <= r.Left || r.Bottom <= r.Top) continue;
            ::BitBlt(dc, dest.left + r.Left, dest.top + r.Top, r.Right - r.Left, r.Bottom - r.Top, section_.Dc(), r.Left, r.Top,
                     SRCCOPY);
        }
        return;
    }
    // Nearest pixel keeps the pictures crisp.
    const int oldMode = ::SetStretchBltMode(dc, COLORONCOLOR);
    ::StretchBlt(dc, dest.left, dest.top, width, height, section_.Dc(), 0, 0, Width(), Height(), SRCCOPY);
    ::SetStretchBltMode(dc, oldMode);
}

void DibFrame::Show(HDC dc, const RECT& dest, const std::vector<SceneBlit>& blits) const {
    if (Empty()) return;
    for (const SceneBlit& b : blits) {
        const Rect& r = b.Dest;
        if (r.Right <= r.Left || r.Bottom <= r.Top) continue;
        ::BitBlt(dc, dest.left + r.Left, dest.top + r.Top, r.Right - r.Left, r.Bottom - r.Top, section_.Dc(), r.Left - b.Dx,
                 r.Top - b.Dy, SRCCOPY);
    }
}

std::uint32_t* DibFrame::SceneBuffer(int width, int height) {
    if (!Resize(width, height)) return nullptr;
    holds_ = false;
    return Pixels().Row(0);
}

}  // namespace tavones
