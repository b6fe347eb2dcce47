#pragma once

#include <windows.h>

#include "gfx/Bitmap.h"

namespace tavones {

// The header of a 32-bit top-down DIB: row 0 first, as Bitmap keeps them,
// and our 0xAARRGGBB words are its BGRA bytes as they are.
BITMAPINFO TopDown32(int width, int height);

// A 32-bit top-down DIB section selected into a memory DC: pixels the
// program draws as a Bitmap and GDI blits from the DC.
class DibSection {
public:
    DibSection() = default;
    ~DibSection();
    DibSection(const DibSection&) = delete;
    DibSection& operator=(const DibSection&) = delete;

    // Gives it `width` x `height` pixels (a new DIB only when the size
    // changes, which drops the pixels held). False when the DIB cannot be
    // made; it is empty then.
    bool Resize(int width, int height);
    // The pixels, once GDI has finished with them.
    Bitmap& Pixels();
    HDC Dc() const { return dc_; }
    bool Empty() const { return dc_ == nullptr; }
    int Width() const { return pixels_.Width(); }
    int Height() const { return pixels_.Height(); }

private:
    void Free();

    HDC dc_ = nullptr;
    HBITMAP dib_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    Bitmap pixels_;
};

}  // namespace tavones
