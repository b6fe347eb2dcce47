#include "saver/RunTimeText.h"

#include <cstdio>

namespace tavones {

std::string FormatRunTime(std::int64_t milliseconds) {
    const std::int64_t t = milliseconds < 0 ? 0 : milliseconds;
    const std::int64_t h = t / 3600000;
    const std::int64_t m = (t - h * 3600000) / 60000;
    const std::int64_t s = (t - h * 3600000 - m * 60000) / 1000;
    return std::to_string(h) + "H " + std::to_string(m) + "M " + std::to_string(s) + "S";
}

std::string FormatClockText(int hour, int minute) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

}  // namespace tavones
