#include "gfx/win32/DibSection.h"

#include <cstdint>

namespace tavones {

BITMAPINFO TopDown32(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

DibSection::~DibSection() { Free(); }

void DibSection::Free() {
    if (dc_ != nullptr) {
        if (previous_ != nullptr) ::SelectObject(dc_, previous_);
        ::DeleteDC(dc_);
    }
    if (dib_ != nullptr) ::DeleteObject(dib_);
    dc_ = nullptr;
    dib_ = nullptr;
    previous_ = nullptr;
    pixels_ = Bitmap();
}

bool DibSection::Resize(int width, int height) {
    if (!Empty() && width == Width() && height == Height()) return true;
    Free();
    if (width <= 0 || height <= 0) return false;
    const BITMAPINFO info = TopDown32(width, height);
    void* bits = nullptr;
    dib_ = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    dc_ = ::CreateCompatibleDC(nullptr);
    if (dib_ == nullptr || bits == nullptr || dc_ == nullptr) {
        Free();
        return false;
    }
    previous_ = ::SelectObject(dc_, dib_);
    // 32-bit DIB rows need no padding: the stride is the width.
    pixels_ = Bitmap(static_cast<std::uint32_t*>(bits), width, height, width);
    return true;
}

Bitmap& DibSection::Pixels() {
    // GDI may still be writing to the DIB from a batched call.
    ::GdiFlush();
    return pixels_;
}

}  // namespace tavones
