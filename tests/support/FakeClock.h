#pragma once

#include <cstdint>

#include "saver/MillisecondClock.h"

namespace tavones {

// The clock of every test and benchmark: it reads `now`, which a test sets
// by hand; with a `step`, each read first moves it on by that much.
class FakeClock final : public MillisecondClock {
public:
    explicit FakeClock(std::int64_t start = 0, std::int64_t step = 0) : now(start), step(step) {}

    std::int64_t TickCount() override { return now += step; }

    std::int64_t now;
    std::int64_t step;
};

}  // namespace tavones
