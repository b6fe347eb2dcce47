#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/OverrideOption.h"

namespace tavones {

// The saver options a run can override from the command line, in the order
// XScreenSaver's settings window shows them.
std::span<const OverrideOption> OverrideOptions();

// The entry whose option is --NAME (or --no-NAME for a switch), or null.
// `negated` tells which of a switch's two spellings matched.
const OverrideOption* FindOverrideOption(std::string_view name, bool* negated = nullptr);

// The range a Number option accepts: the settings dialog's limits, so the
// dialog, the command line and XScreenSaver's settings window agree.
struct NumberRange {
    int Low;
    int High;
};
NumberRange RangeOf(const OverrideOption& option);

// The option's default as the command line would write it: a number, "true"
// or "false" for a switch, a direction's word.
std::string DefaultArgument(const OverrideOption& option);

// XScreenSaver's --delay (microseconds between frames) as the TimerTick whose
// timer interval is nearest; ties go to the slower tick.
int TimerTickForDelay(long long microseconds);

}  // namespace tavones
