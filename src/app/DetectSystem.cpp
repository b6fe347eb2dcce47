#include "app/DetectSystem.h"

#include "util/Text.h"

namespace tavones {

void DetectSystem(StartupState& state, PlatformServices& platform) {
    state.IsWin95Family = platform.IsWin95Family();
    state.SystemDir = state.IsWin95Family ? IncludeTrailingBackslash(platform.SystemDirectory()) : std::string();
}

}  // namespace tavones
