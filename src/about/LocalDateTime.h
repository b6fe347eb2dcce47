#pragma once

namespace tavones {

// A local calendar date and wall-clock time, as the user's clock shows it.
struct LocalDateTime {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;
};

}  // namespace tavones
