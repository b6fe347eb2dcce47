#pragma once

#include <windows.h>

namespace tavones {

class AboutServices;

// The settings dialog's About button: makes the about box over `owner`
// (disabled while the box shows), fills it with the program's picture and
// texts and shows it modally. Returns when the box has closed; the box is
// gone by then, on every way out. A box that cannot be made only beeps.
void ShowAboutBox(HWND owner, AboutServices& services);
// The same with the system's own services (WindowsAboutServices).
void ShowAboutBox(HWND owner);

}  // namespace tavones
