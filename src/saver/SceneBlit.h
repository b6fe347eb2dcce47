#pragma once

#include "gfx/Rect.h"

namespace tavones {

// A part of the window showing the scene buffer moved by the scroll: window
// pixel (x, y) in Dest is scene pixel (x - Dx, y - Dy).
struct SceneBlit {
    Rect Dest;
    int Dx = 0;
    int Dy = 0;
    friend bool operator==(const SceneBlit&, const SceneBlit&) = default;
};

}  // namespace tavones
