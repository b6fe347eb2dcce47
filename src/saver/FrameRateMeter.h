#pragma once

#include <cstdint>
#include <string>

namespace tavones {

// The --fps line: frames shown per second and the share of one CPU the
// process used, over windows of at least a second of wall time.
class FrameRateMeter {
public:
    // One frame shown at `wallMs` (a clock that never goes backwards) with
    // the process having used `cpuMs` of processor time so far.
    void Frame(std::int64_t wallMs, std::int64_t cpuMs);
    // "FPS 19.8  CPU 4%"; empty until the first second has passed.
    const std::string& Text() const { return text_; }

private:
    bool started_ = false;
    std::int64_t startWall_ = 0;
    std::int64_t startCpu_ = 0;
    std::int64_t frames_ = 0;
    std::string text_;
};

}  // namespace tavones
