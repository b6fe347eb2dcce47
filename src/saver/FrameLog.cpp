#include "saver/FrameLog.h"

#include <algorithm>
#include <chrono>

namespace tavones {

void PresentedShare::Add(const std::vector<Rect>& changed, double framePixels) {
    double pixels = 0;
    for (const Rect& r : changed) pixels += static_cast<double>(r.Right - r.Left) * (r.Bottom - r.Top);
    Pixels += std::min(pixels, framePixels);
    FramePixels += framePixels;
}

void FrameLog::FirstFrame() const {
    if (out_ == nullptr) return;
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    std::fprintf(out_, "first frame at %lld ms since the epoch\n", static_cast<long long>(now.count()));
    std::fflush(out_);
}

void FrameLog::Finished(std::int64_t frames, std::int64_t milliseconds, const PresentedShare& share) const {
    if (out_ == nullptr || frames <= 0) return;
    std::fprintf(out_, "presented %lld frames in %lld ms from the first\n", static_cast<long long>(frames),
                 static_cast<long long>(milliseconds));
    if (share.FramePixels > 0)
        std::fprintf(out_, "presented %.2f%% of the frames' pixels\n", 100 * share.Pixels / share.FramePixels);
    std::fflush(out_);
}

}  // namespace tavones
