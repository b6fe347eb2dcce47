#include "options/ControlState.h"

#include <climits>
#include <string_view>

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

namespace {

// Blanks, an optional sign and decimal digits: a number, however long.
bool IsDecimalNumber(std::string_view text, bool& negative) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

int ControlState::SpinValue() const {
    if (const auto parsed = TryParseInt(Text)) return ClampToLimits(*parsed);
    bool negative = false;
    if (IsDecimalNumber(Text, negative)) return ClampToLimits(negative ? LLONG_MIN : LLONG_MAX);
    return Min;
}

}  // namespace tavones
