#pragma once

#include <string>

namespace tavones {

// The settings dialog's Help button: opens the HTML manual in the desktop's
// browser, from beside the program or from the installed documentation.
// `programDirectory` is the folder of the program's file. False when no
// manual was found or nothing could open it.
bool OpenManual(const std::string& programDirectory);

}  // namespace tavones
