#include "gfx/Bitmap.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "gfx/PageAdvisor.h"

namespace tavones {

Bitmap::Bitmap(int width, int height) { SetSize(width, height); }

Bitmap::Bitmap(std::uint32_t* pixels, int width, int height, int strideInPixels) {
    // A row never reaches into the next, and missing memory is an empty
    // bitmap, whatever the caller passed.
    if (pixels == nullptr || strideInPixels <= 0) return;
    pixels_ = pixels;
    stride_ = strideInPixels;
    width_ = width > 0 ? (width < strideInPixels ? width : strideInPixels) : 0;
    height_ = height > 0 ? height : 0;
}

Bitmap::Bitmap(const Bitmap& other)
    : storage_(other.storage_),
      pixels_(other.OwnsPixels() ? storage_.data() : other.pixels_),
      width_(other.width_),
      height_(other.height_),
      stride_(other.stride_),
      state_(other.state_),
      transparent_(other.transparent_) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this != &other) {
        Bitmap copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : storage_(std::move(other.storage_)),
      pixels_(other.pixels_),
      width_(other.width_),
      height_(other.height_),
      stride_(other.stride_),
      state_(other.state_),
      transparent_(other.transparent_) {
    // A moved vector keeps its buffer, so owned pixels stay where they were.
    other.storage_.clear();
    other.pixels_ = nullptr;
    other.width_ = other.height_ = other.stride_ = 0;
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this != &other) {
        storage_ = std::move(other.storage_);
        pixels_ = other.pixels_;
        width_ = other.width_;
        height_ = other.height_;
        stride_ = other.stride_;
        state_ = other.state_;
        transparent_ = other.transparent_;
        other.storage_.clear();
        other.pixels_ = nullptr;
        other.width_ = other.height_ = other.stride_ = 0;
    }
    return *this;
}

void Bitmap::SetSize(int width, int height, PageAdvisor* pages) {
    assert(OwnsPixels());
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    stride_ = width_;
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (pages != nullptr && count > storage_.capacity()) {
        // Fresh memory, untouched until the advice is given.
        std::vector<std::uint32_t> fresh;
        fresh.reserve(count);
        pages->AboutToFill(fresh.data(), count * sizeof(std::uint32_t));
        storage_ = std::move(fresh);
    }
    storage_.assign(count, 0xFFFFFFFFu);
    pixels_ = storage_.data();
}

void Bitmap::Fill(std::uint32_t pixel) {
    for (int y = 0; y < height_; ++y) std::fill_n(Row(y), width_, pixel);
}

}  // namespace tavones
