#include "gfx/RectJoin.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace tavones {
namespace {

std::int64_t CopyCost(const Rect& r, std::int64_t rowCost) {
    return (std::int64_t{r.Bottom} - r.Top) * (std::int64_t{r.Right} - r.Left + rowCost);
}

// The joined rectangles a part is tried against: those it could touch, the
// latest first. A bound keeps a frame of thousands of parts linear.
constexpr std::size_t MaxOpen = 48;

}  // namespace

void JoinForCopying(std::vector<Rect>& rects, int rowCost) {
    std::erase_if(rects, [](const Rect& r) { return IsEmpty(r); });
    if (rects.size() < 2 || rowCost <= 0) return;
    std::sort(rects.begin(), rects.end(),
              [](const Rect& a, const Rect& b) { return a.Top != b.Top ? a.Top < b.Top : a.Left < b.Left; });
    std::vector<Rect> joined;
    joined.reserve(rects.size());
    std::vector<std::size_t> open;  // indexes into `joined`
    for (const Rect& part : rects) {
        // Parts come from the top down: a joined rectangle ending above this
        // part ends above every later one, and spanning the rows between
        // would only add rows.
        std::erase_if(open, [&](std::size_t i) { return joined[i].Bottom < part.Top; });
        const std::int64_t partCost = CopyCost(part, rowCost);
        std::size_t best = joined.size();
        std::int64_t bestSaving = -1;
        for (const std::size_t i : open) {
            const std::int64_t saving = CopyCost(joined[i], rowCost) + partCost - CopyCost(Union(joined[i], part), rowCost);
            if (saving > bestSaving) {
                bestSaving = saving;
                best = i;
            }
        }
        if (bestSaving >= 0) {
            joined[best] = Union(joined[best], part);
            continue;
        }
        joined.push_back(part);
        if (open.size() == MaxOpen) open.erase(open.begin());
        open.push_back(joined.size() - 1);
    }
    rects.swap(joined);
}

}  // namespace tavones
