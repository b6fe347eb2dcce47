#pragma once

#include <windows.h>

#include <string>

namespace tavones {

// The settings dialog's Help button: opens the HTML manual that sits beside
// the program ("Tavones Daro.html", where the zip and the installer put it)
// with the shell's "open" on its full path, so the user's browser shows it.
// False when it is missing or the shell cannot open it.
bool OpenManual(HWND owner);
// The same for a program in `programDirectory` (UTF-8, with or without a
// trailing separator).
bool OpenManual(HWND owner, const std::string& programDirectory);
// Help's answer: the manual, or a message box owned by `owner` that says
// where it was looked for.
void OpenManualOrSayWhy(HWND owner, const std::string& programDirectory);

}  // namespace tavones
