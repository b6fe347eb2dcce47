#pragma once

#include <string>

#include "app/SaverMode.h"
#include "app/WindowHandle.h"

namespace tavones {

// What start-up decides before any window exists; read-only afterwards.
struct StartupState {
    tSaverMode SaverMode = smSettings;
    // The host's window: the preview's parent, or the window the password
    // change belongs to. 0 when none was given or it was not a number.
    WindowHandle ParentWindow = 0;
    // The foreground window at parse time, recorded in smHostSettings and
    // smSaver only; the settings dialog's owner.
    WindowHandle OwnerWindow = 0;
    bool IsPreview = false;
    // Filled by DetectSystem: never the Windows 95 family on Linux.
    bool IsWin95Family = false;
    // The system directory ending in a backslash; only set in the Windows 95
    // family, where the password components live.
    std::string SystemDir;
};

}  // namespace tavones
