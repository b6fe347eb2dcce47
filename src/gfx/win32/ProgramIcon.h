#pragma once

#include <windows.h>

namespace tavones {

// Gives `window` the program's icon (icon resource 1 of the running .exe or
// .scr) in the sizes the system shows: big for the task switcher, small for
// the title bar, each the icon's own image of that size. Nothing changes in
// a program without that icon.
void SetProgramIcon(HWND window);

}  // namespace tavones
