#pragma once

namespace tavones {

// The local wall-clock time the run statistics' clock shows.
struct TimeOfDay {
    int Hour = 0;    // 0..23
    int Minute = 0;  // 0..59
};

// Where the clock reads the time of day; tests pass a fixed one.
class TimeOfDaySource {
public:
    virtual ~TimeOfDaySource() = default;
    virtual TimeOfDay Now() = 0;
};

}  // namespace tavones
