#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tavones {

// Sets `count` pixels from `row` on to `pixel`. The changed parts of a frame
// are mostly short runs of background; eight pixels go in one block copy,
// which the compiler makes vector stores, where a plain loop stores one.
inline void FillPixels(std::uint32_t* row, std::size_t count, std::uint32_t pixel) {
    const std::uint32_t block[8] = {pixel, pixel, pixel, pixel, pixel, pixel, pixel, pixel};
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) std::memcpy(row + i, block, sizeof block);
    if (count - i >= 4) {
        std::memcpy(row + i, block, 4 * sizeof pixel);
        i += 4;
    }
    for (; i < count; ++i) row[i] = pixel;
}

}  // namespace tavones
