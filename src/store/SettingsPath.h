#pragma once

#include <optional>
#include <string>

namespace tavones {

// The default settings file: $XDG_CONFIG_HOME/zandrel/Tavones Daro.ini, or
// HOME/.config/zandrel/Tavones Daro.ini when the variable is unset, empty or
// not an absolute path (as the XDG rules say). None when `home` is not an
// absolute path either.
std::optional<std::string> DefaultSettingsFilePath(const std::optional<std::string>& xdgConfigHome,
                                                   const std::optional<std::string>& home);

}  // namespace tavones
