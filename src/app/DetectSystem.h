#pragma once

#include "app/PlatformServices.h"
#include "app/StartupState.h"

namespace tavones {

// Fills IsWin95Family and SystemDir (ending in a backslash; only in the
// Windows 95 family, where the password components are loaded from it).
void DetectSystem(StartupState& state, PlatformServices& platform);

}  // namespace tavones
