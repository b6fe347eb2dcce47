#include "saver/FrameRateMeter.h"

#include <cstdio>

namespace tavones {

void FrameRateMeter::Frame(std::int64_t wallMs, std::int64_t cpuMs) {
    if (!started_ || wallMs < startWall_) {
        started_ = true;
        startWall_ = wallMs;
        startCpu_ = cpuMs;
        frames_ = 0;
        return;
    }
    ++frames_;
    const std::int64_t elapsed = wallMs - startWall_;
    if (elapsed < 1000) return;
    const double fps = static_cast<double>(frames_) * 1000.0 / static_cast<double>(elapsed);
    const std::int64_t cpu = cpuMs > startCpu_ ? cpuMs - startCpu_ : 0;
    const long long load = static_cast<long long>((cpu * 100 + elapsed / 2) / elapsed);
    char line[64];
    std::snprintf(line, sizeof line, "FPS %.1f  CPU %lld%%", fps, load);
    text_ = line;
    startWall_ = wallMs;
    startCpu_ = cpuMs;
    frames_ = 0;
}

}  // namespace tavones
