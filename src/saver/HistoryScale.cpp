#include "saver/HistoryScale.h"

namespace tavones {

bool ShowsScaleNumber(int n, int maxCount) {
    if (maxCount <= 25) return true;
    if (maxCount <= 50) return n % 2 == 0;
    return n % 5 == 0;
}

int NextHistoryScale(int bottom, int top, int maxCount) {
    const int scale = maxCount > 0 ? (bottom - top) / maxCount : EmptyHistoryScale;
    return scale < 1 ? 1 : scale;
}

}  // namespace tavones
