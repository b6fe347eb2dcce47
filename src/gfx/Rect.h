#pragma once

namespace tavones {

// A rectangle in pixels: Left and Top inside, Right and Bottom just outside,
// so (0, 0)-(16, 16) is a 16 by 16 square. A rectangle with Right <= Left or
// Bottom <= Top is empty.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace tavones
