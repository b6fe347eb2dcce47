#pragma once

#include "saver/TimeOfDay.h"

namespace tavones {

// The system's local time (time zone included).
class SystemTimeOfDay final : public TimeOfDaySource {
public:
    TimeOfDay Now() override;
};

}  // namespace tavones
