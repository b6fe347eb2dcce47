/*
 * Reads the local hour and minute with localtime_r, returning 00:00 when the conversion fails.
 */
#include "saver/linux/SystemTimeOfDay.h"

#include <ctime>

namespace tavones {

TimeOfDay SystemTimeOfDay::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return {};
    return {local.tm_hour, local.tm_min};
}

}  // namespace tavones
