#pragma once

#include <windows.h>

#include <functional>

#include "store/Settings.h"

namespace tavones {

// What the Windows settings dialog needs from the rest of the program.
// Every member may be left empty: the dialog then does without (no reload,
// a beep for Help and About, no owner).
struct Win32OptionsServices {
    // Re-reads the working copies when the dialog is created.
    std::function<void(Settings&)> LoadSettings;
    std::function<void(HWND owner)> ShowAbout;
    std::function<void(HWND owner)> ShowHelp;
    // The window that owns the dialog; null for none.
    HWND Owner = nullptr;
};

}  // namespace tavones
