#include "saver/win32/LocalTimeOfDay.h"

#include <windows.h>

namespace tavones {

TimeOfDay LocalTimeOfDay::Now() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return {now.wHour, now.wMinute};
}

}  // namespace tavones
