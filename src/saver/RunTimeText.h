#pragma once

#include <cstdint>
#include <string>

namespace tavones {

// The run time as hours, minutes and seconds, unpadded: 3723000 ms gives
// "1H 2M 3S". A negative time (a clock set back) reads as 0.
std::string FormatRunTime(std::int64_t milliseconds);

// A time of day as "HH:nn", both fields two digits, 24-hour clock.
std::string FormatClockText(int hour, int minute);

}  // namespace tavones
