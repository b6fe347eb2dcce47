#pragma once

#include <span>
#include <string_view>

namespace tavones {

// Where a long option may be used. The parser's checks and the sections of
// the help text both follow it.
enum class OptionScope {
    AnyRun,         // every run: --help, --settings, ...
    WindowlessRun,  // a run of its own without a window: --headless, --contact-sheet
    Display,        // where the saver draws: --root, --window-id, --window
    HeadlessOnly,   // only with --headless: --iterations, --size, ...
    RunSetting,     // a setting for one saver run, windowed or headless: --delay
                    // and every entry of OverrideOptions()
    WindowedRun,    // only a saver run with a window: --fps
};

// One of the program's own long options. The saver settings a run can
// override have a table of their own (OverrideOptionTable.h), all of them
// in the RunSetting scope.
struct LongOption {
    enum class Id {
        Help,
        Version,
        Settings,
        Seed,
        Root,
        WindowId,
        Window,
        ContactSheet,
        Headless,
        Iterations,
        Size,
        Trace,
        Frame,
        Preview,
        Save,
        Delay,
        Fps,
    };

    const char* Name;  // without the leading hyphens
    Id Which;
    OptionScope Scope;
    const char* Value;  // what the help calls its value ("FILE"); null: it takes none
    // For --help; '\n' starts another line (--settings: the help adds
    // where this system keeps the settings).
    const char* Help;
    // XScreenSaver passes it with one hyphen (-root); it is accepted so too.
    bool SingleHyphen = false;
};

// In the order the help lists them within a scope.
std::span<const LongOption> LongOptions();

// The entry named `name` (without hyphens), or null.
const LongOption* FindLongOption(std::string_view name);

}  // namespace tavones
