#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/CanvasState.h"

namespace tavones {

class PageAdvisor;

// A 32-bit pixel buffer, 0xAARRGGBB per pixel (opaque pixels have alpha
// 0xFF), so a window's backing store can be drawn into directly. It either
// owns its pixels or wraps memory the caller owns (width, height, stride).
//
// Like a toolkit bitmap it carries the state of its drawing surface (brush,
// pen, font: see CanvasState), which a Canvas reads and changes, and a flag
// that makes it draw transparently, leaving out every pixel of the colour of
// its bottom-left pixel.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);
    // Wraps caller-owned memory of `height` rows of `strideInPixels` pixels;
    // `strideInPixels` >= width (a wider width is cut to the stride; null
    // memory or a stride below 1 gives an empty bitmap). The caller keeps the
    // memory alive for the bitmap's life.
    Bitmap(std::uint32_t* pixels, int width, int height, int strideInPixels);

    // A copy owns a copy of owned pixels and shares wrapped memory.
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;
    ~Bitmap() = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Stride() const { return stride_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    // Resizing keeps no pixels; an owned buffer is cleared to white, as a new
    // bitmap is. Negative sizes count as 0. Not allowed on wrapped memory.
    // `pages`, when given, hears of new memory before it is cleared
    // (frame-sized buffers).
    void SetSize(int width, int height, PageAdvisor* pages = nullptr);
    void SetWidth(int width) { SetSize(width, height_); }
    void SetHeight(int height) { SetSize(width_, height); }

    // Unchecked access: 0 <= x < Width(), 0 <= y < Height().
    std::uint32_t* Row(int y) { return pixels_ + static_cast<std::ptrdiff_t>(y) * stride_; }
    const std::uint32_t* Row(int y) const { return pixels_ + static_cast<std::ptrdiff_t>(y) * stride_; }
    std::uint32_t Pixel(int x, int y) const { return Row(y)[x]; }
    void SetPixel(int x, int y, std::uint32_t pixel) { Row(y)[x] = pixel; }
    bool OwnsPixels() const { return pixels_ == nullptr || pixels_ == storage_.data(); }

    // Every pixel set to `pixel`.
    void Fill(std::uint32_t pixel);

    CanvasState& State() { return state_; }
    const CanvasState& State() const { return state_; }

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent) { transparent_ = transparent; }

private:
    std::vector<std::uint32_t> storage_;
    std::uint32_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    CanvasState state_{};
    bool transparent_ = false;
};

}  // namespace tavones
