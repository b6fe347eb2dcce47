#include "gfx/Bitmap.h"

#include <cassert>

namespace tavones {

Bitmap::Bitmap(int width, int height) { SetSize(width, height); }

Bitmap::Bitmap(std::uint32_t* pixels, int width, int height, int strideInPixels)
    : pixels_(pixels), width_(width), height_(height), stride_(strideInPixels) {
    assert(strideInPixels >= width);
}

void Bitmap::SetSize(int width, int height) {
    assert(OwnsPixels());
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    stride_ = width_;
    storage_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0xFFFFFFFFu);
    pixels_ = storage_.data();
}

}  // namespace tavones
