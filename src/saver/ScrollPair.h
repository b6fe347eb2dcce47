#pragma once

#include "gfx/Rect.h"

namespace tavones {

// One copy of a scrolled frame: Source of the scene onto Dest of the target,
// always the same size.
struct ScrollPair {
    Rect Dest;
    Rect Source;

    friend bool operator==(const ScrollPair&, const ScrollPair&) = default;
};

}  // namespace tavones
