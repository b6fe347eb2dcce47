#include "app/OverrideOptionTable.h"

#include <array>
#include <cstdlib>

#include "saver/SaverRun.h"
#include "store/SettingsTable.h"

namespace tavones {
namespace {

using F = OverrideOption::Form;

constexpr std::array<OverrideOption, 16> Table = {{
    {.Name = "timer-tick",
     .ValueName = "Timer Tick",
     .Shape = F::Number,
     .Label = "Simulation speed",
     .LowLabel = "Slow",
     .HighLabel = "Fast"},
    {.Name = "max-creatures",
     .ValueName = "Maximum Number Of Creatures",
     .Shape = F::Number,
     .Label = "Maximum population"},
    {.Name = "auto-recreate",
     .ValueName = "Auto Recreate",
     .Shape = F::Switch,
     .Label = "Repopulate when the population stands still"},
    {.Name = "static-cycles",
     .ValueName = "Auto Recreate Stable Iterations",
     .Shape = F::Number,
     .Label = "Unchanged checks before repopulating"},
    {.Name = "evolution", .ValueName = "Evolution", .Shape = F::Switch, .Label = "Evolve species that die out"},
    {.Name = "horiz-scroll", .ValueName = "Horiz Scroll", .Shape = F::Switch, .Label = "Scroll horizontally"},
    {.Name = "horiz-scroll-dir",
     .ValueName = "Horiz Scroll Dir is Left",
     .Shape = F::Direction,
     .Label = "Horizontal direction",
     .FalseWord = "right",
     .TrueWord = "left",
     .FalseLabel = "To the right",
     .TrueLabel = "To the left"},
    {.Name = "horiz-scroll-step",
     .ValueName = "Horiz Scroll Step",
     .Shape = F::Number,
     .Label = "Horizontal step (pixels)"},
    {.Name = "vert-scroll", .ValueName = "Vert Scroll", .Shape = F::Switch, .Label = "Scroll vertically"},
    {.Name = "vert-scroll-dir",
     .ValueName = "Vert Scroll Dir is Up",
     .Shape = F::Direction,
     .Label = "Vertical direction",
     .FalseWord = "down",
     .TrueWord = "up",
     .FalseLabel = "Downwards",
     .TrueLabel = "Upwards"},
    {.Name = "vert-scroll-step",
     .ValueName = "Vert Scroll Step",
     .Shape = F::Number,
     .Label = "Vertical step (pixels)"},
    {.Name = "scroll-delay",
     .ValueName = "Scroll Delay",
     .Shape = F::Number,
     .Label = "Scroll speed",
     .Help = "Scroll every Nth step, 1 is fastest",
     .LowLabel = "Slow",
     .HighLabel = "Fast",
     .Inverted = true},
    {.Name = "show-activity", .ValueName = "Show Activity", .Shape = F::Switch, .Label = "Show run statistics"},
    {.Name = "show-census", .ValueName = "Show Census", .Shape = F::Switch, .Label = "Show census"},
    {.Name = "show-legend", .ValueName = "Show Legend", .Shape = F::Switch, .Label = "Show legend"},
    {.Name = "show-history", .ValueName = "Show History", .Shape = F::Switch, .Label = "Show history graph"},
}};

const SaverOptionSetting& SettingOf(const OverrideOption& option) { return *FindSaverOptionSetting(option.ValueName); }

}  // namespace

std::span<const OverrideOption> OverrideOptions() { return Table; }

const OverrideOption* FindOverrideOption(std::string_view name, bool* negated) {
    for (const auto& option : OverrideOptions()) {
        if (name == option.Name) {
            if (negated) *negated = false;
            return &option;
        }
        if (option.Shape == F::Switch && name.starts_with("no-") && name.substr(3) == option.Name) {
            if (negated) *negated = true;
            return &option;
        }
    }
    return nullptr;
}

NumberRange RangeOf(const OverrideOption& option) {
    const DialogLimits& limits = SettingOf(option).Dialog;
    return {limits.Min, limits.Max};
}

std::string DefaultArgument(const OverrideOption& option) {
    const std::int32_t value = SettingOf(option).Default;
    switch (option.Shape) {
        case F::Number:
            return std::to_string(value);
        case F::Switch:
            return value != 0 ? "true" : "false";
        case F::Direction:
            return value != 0 ? option.TrueWord : option.FalseWord;
    }
    return {};
}

int TimerTickForDelay(long long microseconds) {
    int best = 1;
    long long bestDistance = -1;
    for (int tick = 1; tick <= 20; ++tick) {
        const long long distance = std::llabs(SaverRun::TimerIntervalFor(tick) * 1000LL - microseconds);
        if (bestDistance < 0 || distance < bestDistance) {
            best = tick;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace tavones
