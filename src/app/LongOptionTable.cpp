#include "app/LongOptionTable.h"

#include <array>

namespace tavones {
namespace {

using Id = LongOption::Id;
using S = OptionScope;

constexpr std::array<LongOption, 17> Table = {{
    {"help", Id::Help, S::AnyRun, nullptr, "show this text"},
    {"version", Id::Version, S::AnyRun, nullptr, "show the version"},
    {"settings", Id::Settings, S::AnyRun, "FILE", "use FILE instead of"},
    {"seed", Id::Seed, S::AnyRun, "S", "seed the random generator (saver and headless)"},
    {"root", Id::Root, S::Display, nullptr, "draw into $XSCREENSAVER_WINDOW, else the root window", true},
    {"window-id", Id::WindowId, S::Display, "ID", "draw into window ID (decimal or 0xHEX)", true},
    {"window", Id::Window, S::Display, nullptr, "run in an ordinary window (Esc or q closes it)", true},
    {"contact-sheet", Id::ContactSheet, S::WindowlessRun, "FILE.png", "write every built-in picture with its index"},
    {"headless", Id::Headless, S::WindowlessRun, nullptr,
     "run the saver's steps without a window; settings are\nsaved only with --save"},
    {"iterations", Id::Iterations, S::HeadlessOnly, "N", "run N steps, then the end-of-run evolution"},
    {"size", Id::Size, S::HeadlessOnly, "WxH", "lay out a screen of WxH pixels (default 1024x768)"},
    {"trace", Id::Trace, S::HeadlessOnly, "FILE.csv", "write one row of counters per step"},
    {"frame", Id::Frame, S::HeadlessOnly, "FILE.png", "write the last frame"},
    {"preview", Id::Preview, S::HeadlessOnly, "WxH", "write the frame as a preview window of WxH shows it"},
    {"save", Id::Save, S::HeadlessOnly, nullptr, "save the settings at the end"},
    {"delay", Id::Delay, S::RunSetting, "MICROSECONDS", "XScreenSaver's frame delay, as the nearest simulation speed"},
    {"fps", Id::Fps, S::WindowedRun, nullptr, "show the frame rate and CPU load in the panel"},
}};

}  // namespace

std::span<const LongOption> LongOptions() { return Table; }

const LongOption* FindLongOption(std::string_view name) {
    for (const auto& option : Table) {
        if (name == option.Name) return &option;
    }
    return nullptr;
}

}  // namespace tavones
