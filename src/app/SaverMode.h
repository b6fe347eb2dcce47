#pragma once

#include <cstdint>

namespace tavones {

// The run mode chosen from the command line.
enum tSaverMode : std::int32_t {
    smSettings = 1,        // no arguments: the settings dialog
    smHostSettings = 2,    // "C" switch: the settings dialog owned by OwnerWindow
    smSaver = 3,           // any other switch: the full-screen saver
    smPreview = 4,         // "P" and a window: the saver inside ParentWindow
    smChangePassword = 5,  // "A" and a window: the password change, no window
};

}  // namespace tavones
