#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/HeadlessOptions.h"
#include "app/SaverDisplay.h"
#include "app/StartupState.h"

namespace tavones {

// Everything the command line asks for. The screen-saver switches fill
// Startup; the long options fill the rest.
struct CommandLine {
    // A setting given for this run only, by its value name in the settings
    // file ("Timer Tick"), as the file would hold it ("12", "1").
    struct SettingOverride {
        std::string Section;
        std::string Name;
        std::string Value;
    };

    StartupState Startup;
    SaverDisplay Display = SaverDisplay::Standard;
    WindowHandle DisplayWindow = 0;  // the host's window for SaverDisplay::HostWindow
    std::string SettingsFile;        // --settings; empty: the default settings file
    std::optional<std::uint64_t> Seed;
    bool ShowHelp = false;
    bool ShowVersion = false;
    std::string ContactSheetFile;  // non-empty: write the contact sheet there and end
    std::optional<HeadlessOptions> Headless;
    // In command-line order; a later one for the same value wins.
    std::vector<SettingOverride> SettingOverrides;
    bool ShowFrameRate = false;  // --fps: a frame-rate and CPU-load line in the panel
};

}  // namespace tavones
