#pragma once

#include <cstdint>
#include <vector>

#include "gfx/Bitmap.h"

namespace tavones {

// A picture read from XPM data: its colours, and a mask with one byte per
// pixel (row by row) that is 1 where the picture is transparent ("None").
// Transparent pixels of `Image` are white.
struct XpmImage {
    Bitmap Image;
    std::vector<std::uint8_t> Mask;

    bool Masked(int x, int y) const {
        return Mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(Image.Width()) +
                    static_cast<std::size_t>(x)] != 0;
    }
};

}  // namespace tavones
