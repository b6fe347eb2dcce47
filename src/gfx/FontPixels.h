#pragma once

#include <algorithm>

namespace tavones {

// Pixel height of the em square for a TextRenderer size: points at 96 dots
// per inch, rounded (8 points: 11 pixels, 14 points: 19); a negative size is
// a pixel height; 0 is the default 8 points. Every text engine uses this
// rule, so the panel lays out alike on every system.
inline int FontPixels(int size) {
    int pixels = 0;
    if (size > 0) {
        pixels = (std::min(size, 1000) * 96 + 36) / 72;
    } else if (size < 0) {
        pixels = size < -1000 ? 1000 : -size;
    } else {
        pixels = 11;
    }
    return std::clamp(pixels, 1, 256);
}

}  // namespace tavones
