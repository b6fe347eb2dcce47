#pragma once

#include <cstdint>

namespace tavones {

// The run loop's only source of time: a millisecond tick count that never
// goes backwards. The run loop never sleeps; its host calls it.
class MillisecondClock {
public:
    virtual ~MillisecondClock() = default;
    virtual std::int64_t TickCount() = 0;
};

}  // namespace tavones
