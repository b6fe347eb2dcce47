#pragma once

#include <cstdint>
#include <cstdio>

namespace tavones {

// The figures scripts/measure-saver reads from a saver window: when its
// first frame reached the screen, how many followed, and the share of their
// pixels that was sent. Silent without a stream.
class FrameLog {
public:
    explicit FrameLog(std::FILE* out) : out_(out) {}

    // The first frame reached the screen now.
    void FirstFrame() const;
    // At the end of the run.
    void Finished(std::int64_t frames, std::int64_t milliseconds, double presentedPixels,
                  double framePixels) const;

private:
    std::FILE* out_;
};

}  // namespace tavones
