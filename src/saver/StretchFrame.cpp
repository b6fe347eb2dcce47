#include "saver/StretchFrame.h"

#include <algorithm>

#include "gfx/Canvas.h"

namespace tavones {

void StretchFrame(const Bitmap& frame, const std::vector<Rect>& drawn, bool windowHolds, Bitmap& window,
                  std::vector<Rect>& written) {
    Canvas out(window);
    const Rect all{0, 0, window.Width(), window.Height()};
    const Rect from{0, 0, frame.Width(), frame.Height()};
    if (!windowHolds) {
        out.CopyRect(all, frame, from);
        written.push_back(all);
        return;
    }
    // A changed frame pixel reaches the window pixels whose centres map
    // into it: at most one window pixel past its scaled edges.
    const long long fw = frame.Width(), fh = frame.Height();
    if (fw <= 0 || fh <= 0) return;
    for (const Rect& r : drawn) {
        const Rect w{static_cast<int>(std::max(0LL, r.Left * all.Right / fw - 1)),
                     static_cast<int>(std::max(0LL, r.Top * all.Bottom / fh - 1)),
                     static_cast<int>(std::min<long long>(all.Right, (r.Right * all.Right + fw - 1) / fw + 1)),
                     static_cast<int>(std::min<long long>(all.Bottom, (r.Bottom * all.Bottom + fh - 1) / fh + 1))};
        if (w.Right <= w.Left || w.Bottom <= w.Top) continue;
        out.SetClip(w);
        out.CopyRect(all, frame, from);
        written.push_back(w);
    }
}

}  // namespace tavones
