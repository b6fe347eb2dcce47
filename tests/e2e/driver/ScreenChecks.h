#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include "gfx/Bitmap.h"

namespace tavones::e2e {

// Polls `condition` until it holds or `timeout` has passed; one last look at the end.
inline bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
}

inline int Red(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
inline int Green(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
inline int Blue(std::uint32_t p) { return static_cast<int>(p & 0xFF); }

// Pixels in the rectangle [x0, x1) x [y0, y1) that pass `test`.
inline int Count(const Bitmap& picture, int x0, int y0, int x1, int y1,
                 const std::function<bool(std::uint32_t)>& test) {
    int count = 0;
    for (int y = std::max(0, y0); y < std::min(y1, picture.Height()); ++y)
        for (int x = std::max(0, x0); x < std::min(x1, picture.Width()); ++x)
            if (test(picture.Pixel(x, y))) ++count;
    return count;
}

// The default text colour (aqua) at full strength: the panel's text.
inline bool IsText(std::uint32_t p) { return Red(p) < 40 && Green(p) > 200 && Blue(p) > 200; }

}  // namespace tavones::e2e
