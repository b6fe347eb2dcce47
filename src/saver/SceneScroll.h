#pragma once

#include <array>
#include <cstdint>

#include "gfx/Rect.h"
#include "saver/ScrollPair.h"

namespace tavones {

struct tSaverOptions;

// The eight scroll rectangles: two copies per direction that together show
// the scene shifted with wrap-around. They keep their values between two
// advances, so the picture stands still in between.
class SceneScroll {
public:
    std::array<ScrollPair, 2> Horizontal{};
    std::array<ScrollPair, 2> Vertical{};

    // After a layout: both directions show the scene unshifted until the
    // next advance. (Keeping the old vertical rectangles would show a
    // resized scene with the old size, and a run whose first frame comes
    // before the first advance would show nothing.)
    void Reset(const Rect& sceneRect);

    // Advances the scroll when `iteration` is a multiple of ScrollDelay
    // (below 1 counts as 1) for a scene of width x height, moving
    // VertScrollPos and HorizScrollPos. A step of 0 or less keeps that
    // direction unshifted and its position at 0.
    void Advance(tSaverOptions& options, std::int64_t iteration, int width, int height);
};

}  // namespace tavones
