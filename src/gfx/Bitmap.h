#pragma once

#include <cstdint>
#include <vector>

namespace tavones {

// A 32-bit pixel buffer, 0xAARRGGBB per pixel (opaque pixels have alpha
// 0xFF), so a window's backing store can be drawn into directly. It either
// owns its pixels or wraps memory the caller owns (width, height, stride).
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);
    // Wraps caller-owned memory; `strideInPixels` >= width. The caller keeps
    // the memory alive for the bitmap's life.
    Bitmap(std::uint32_t* pixels, int width, int height, int strideInPixels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Stride() const { return stride_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    // Resizing keeps no pixels; an owned buffer is cleared to white, as a new
    // bitmap is. Negative sizes count as 0. Not allowed on wrapped memory.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, height_); }
    void SetHeight(int height) { SetSize(width_, height); }

    std::uint32_t* Row(int y) { return pixels_ + static_cast<std::ptrdiff_t>(y) * stride_; }
    const std::uint32_t* Row(int y) const { return pixels_ + static_cast<std::ptrdiff_t>(y) * stride_; }
    std::uint32_t Pixel(int x, int y) const { return Row(y)[x]; }
    bool OwnsPixels() const { return pixels_ == nullptr || pixels_ == storage_.data(); }

private:
    std::vector<std::uint32_t> storage_;
    std::uint32_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
};

}  // namespace tavones
