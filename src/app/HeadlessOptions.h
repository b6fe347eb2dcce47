#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tavones {

// --headless: the saver's run loop without a window. RunProgram loads the
// settings (from SettingsFile, else the user's own) before the run (the default starting counts
// scaled by Width) and saves them after it only when Save is set.
struct HeadlessOptions {
    struct Size {
        int Width = 0;
        int Height = 0;
    };

    std::int64_t Iterations = 0;        // steps to run, >= 0
    std::optional<std::uint64_t> Seed;  // none: seeded from the clock
    // The full screen laid out, in pixels; Width is also the screen width.
    int Width = 1024;
    int Height = 768;
    std::string SettingsFile;  // --settings; empty: the user's own settings
    std::string TraceFile;     // empty: no trace
    std::string FrameFile;     // empty: no frame picture
    // The preview's host window size: the half-size scene is scaled into it
    // for the frame picture.
    std::optional<Size> Preview;
    bool Save = false;
};

}  // namespace tavones
