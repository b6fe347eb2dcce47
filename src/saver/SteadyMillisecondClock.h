/*
 * Supplies millisecond ticks from the steady clock, so differences between two readings measure
 * elapsed time even when the wall clock is changed.
 */
#pragma once

#include <chrono>

#include "saver/MillisecondClock.h"

namespace tavones {

class SteadyMillisecondClock final : public MillisecondClock {
public:
    std::int64_t TickCount() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

}  // namespace tavones
