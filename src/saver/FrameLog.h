#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "gfx/Rect.h"

namespace tavones {

// How much of the frames shown was sent anew: the changed rectangles'
// pixels against the frames' pixels.
struct PresentedShare {
    double Pixels = 0;
    double FramePixels = 0;
    // A frame of `framePixels` pixels that sent `changed`.
    void Add(const std::vector<Rect>& changed, double framePixels);
};

// The figures scripts/measure-saver reads from a saver window: when its
// first frame reached the screen, how many followed, and the share of their
// pixels that was sent. Silent without a stream.
class FrameLog {
public:
    explicit FrameLog(std::FILE* out) : out_(out) {}

    // The first frame reached the screen now.
    void FirstFrame() const;
    // At the end of the run.
    void Finished(std::int64_t frames, std::int64_t milliseconds, const PresentedShare& share) const;

private:
    std::FILE* out_;
};

}  // namespace tavones
