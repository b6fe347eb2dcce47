#include "options/ControlState.h"

#include <climits>

#include "util/Text.h"

namespace tavones {

int ControlState::ClampToLimits(long long value) const {
    if (Unlimited()) {
        // Still an int: values from outside cannot overflow the text.
        if (value < INT_MIN) return INT_MIN;
        if (value > INT_MAX) return INT_MAX;
        return static_cast<int>(value);
    }
    if (value < Min) return Min;
    if (value > Max) return Max;
    return static_cast<int>(value);
}

int ControlState::SpinValue() const {
    const auto parsed = TryParseInt(Text);
    return parsed ? *parsed : Min;
}

}  // namespace tavones
