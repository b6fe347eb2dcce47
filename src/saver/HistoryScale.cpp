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

int NextCreaturesPerPixel(int bottom, int top, int maxCount) {
    const long long pixels = static_cast<long long>(bottom) - top;
    if (pixels <= 0 || maxCount <= pixels) return 1;
    return static_cast<int>((maxCount + pixels - 1) / pixels);
}

long long ScaleNumberStep(int creaturesPerPixel, int numberHeight) {
    const long long needed = static_cast<long long>(creaturesPerPixel) * (numberHeight > 0 ? numberHeight : 1);
    long long step = 50;
    for (bool five = false; step < needed && step < (1LL << 40); five = !five) step *= five ? 5 : 2;
    return step;
}

}  // namespace tavones
