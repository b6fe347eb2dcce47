#pragma once

#include <cstdint>
#include <limits>

namespace tavones {

// A 64-bit intermediate held to the 32-bit range. Energies, speeds and
// positions are 32-bit; settings files can hold values whose sums and
// doubles do not fit, and those saturate instead of wrapping.
inline int ClampToInt(std::int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int>(v);
}

inline int SatAdd(int a, std::int64_t b) { return ClampToInt(static_cast<std::int64_t>(a) + b); }
inline int SatSub(int a, std::int64_t b) { return ClampToInt(static_cast<std::int64_t>(a) - b); }

// Counters stop at their type's largest value instead of wrapping: a saver
// runs for days.
template <typename Counter>
void SaturatingIncrement(Counter& counter) {
    if (counter < std::numeric_limits<Counter>::max()) ++counter;
}

}  // namespace tavones
