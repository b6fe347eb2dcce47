#include "saver/win32/DibFrame.h"

#include <cstdint>

namespace tavones {

DibFrame::~DibFrame() { Free(); }

void DibFrame::Free() {
    if (dc_ != nullptr) {
        ::SelectObject(dc_, previous_);
        ::DeleteDC(dc_);
    }
    if (dib_ != nullptr) ::DeleteObject(dib_);
    dc_ = nullptr;
    dib_ = nullptr;
    previous_ = nullptr;
    pixels_ = Bitmap();
    holds_ = false;
}

bool DibFrame::Resize(int width, int height) {
    if (!Empty() && width == Width() && height == Height()) return true;
    Free();
    if (width <= 0 || height <= 0) return false;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down: row 0 first, as Bitmap keeps them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dib_ = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    dc_ = ::CreateCompatibleDC(nullptr);
    if (dib_ == nullptr || bits == nullptr || dc_ == nullptr) {
        if (dc_ != nullptr) ::DeleteDC(dc_);
        if (dib_ != nullptr) ::DeleteObject(dib_);
        dc_ = nullptr;
        dib_ = nullptr;
        return false;
    }
    previous_ = ::SelectObject(dc_, dib_);
    // 32-bit DIB rows need no padding: the stride is the width.
    pixels_ = Bitmap(static_cast<std::uint32_t*>(bits), width, height, width);
    return true;
}

Bitmap& DibFrame::Pixels() {
    // GDI may still be writing to the DIB from a batched call.
    ::GdiFlush();
    return pixels_;
}

void DibFrame::Show(HDC dc, const RECT& dest, const std::vector<Rect>* changed) const {
    if (Empty()) return;
    const int width = dest.right - dest.left;
    const int height = dest.bottom - dest.top;
    if (width == Width() && height == Height()) {
        if (changed == nullptr) {
            ::BitBlt(dc, dest.left, dest.top, width, height, dc_, 0, 0, SRCCOPY);
            return;
        }
        for (const Rect& r : *changed) {
            if (r.Right <= r.Left || r.Bottom <= r.Top) continue;
            ::BitBlt(dc, dest.left + r.Left, dest.top + r.Top, r.Right - r.Left, r.Bottom - r.Top, dc_, r.Left, r.Top,
                     SRCCOPY);
        }
        return;
    }
    // Nearest pixel keeps the pictures crisp.
    const int oldMode = ::SetStretchBltMode(dc, COLORONCOLOR);
    ::StretchBlt(dc, dest.left, dest.top, width, height, dc_, 0, 0, Width(), Height(), SRCCOPY);
    ::SetStretchBltMode(dc, oldMode);
}

void DibFrame::Show(HDC dc, const RECT& dest, const std::vector<SceneBlit>& blits) const {
    if (Empty()) return;
    for (const SceneBlit& b : blits) {
        const Rect& r = b.Dest;
        if (r.Right <= r.Left || r.Bottom <= r.Top) continue;
        ::BitBlt(dc, dest.left + r.Left, dest.top + r.Top, r.Right - r.Left, r.Bottom - r.Top, dc_, r.Left - b.Dx,
                 r.Top - b.Dy, SRCCOPY);
    }
}

std::uint32_t* DibFrame::SceneBuffer(int width, int height) {
    if (!Resize(width, height)) return nullptr;
    holds_ = false;
    return Pixels().Row(0);
}

}  // namespace tavones
