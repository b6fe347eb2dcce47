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

inline bool IsEmpty(const Rect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

// The smallest rectangle holding both; an empty one adds nothing.
inline Rect Union(const Rect& a, const Rect& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return {a.Left < b.Left ? a.Left : b.Left, a.Top < b.Top ? a.Top : b.Top, a.Right > b.Right ? a.Right : b.Right,
            a.Bottom > b.Bottom ? a.Bottom : b.Bottom};
}

// Whether every pixel of `inner` lies in `outer`.
inline bool Contains(const Rect& outer, const Rect& inner) {
    return outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right &&
           outer.Bottom >= inner.Bottom;
}

}  // namespace tavones
