#pragma once

#include "saver/TimeOfDay.h"

namespace tavones {

// The system's local time, from GetLocalTime.
class LocalTimeOfDay final : public TimeOfDaySource {
public:
    TimeOfDay Now() override;
};

}  // namespace tavones
