#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/PlatformServices.h"
#include "app/StartupState.h"

namespace tavones {

// The screen-saver switches, forgiving as screen-saver hosts expect: no
// arguments is the settings dialog, a switch beginning with C the host's
// settings, P or A with a window the preview or the password change, anything
// else the full-screen saver. `args` excludes the program name. The
// foreground window is asked for only in the modes that record it.
StartupState ParseCommandLine(const std::vector<std::string>& args, PlatformServices& platform);

// Looks up an environment variable; none when unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The whole command line: the long options (and XScreenSaver's single-hyphen
// -root, -window-id, -window) are taken out, the remaining arguments go to
// ParseCommandLine. Throws CommandLineError for an unknown long option, a bad
// or missing value, or options that cannot go together.
CommandLine ParseArguments(const std::vector<std::string>& args, const EnvironmentLookup& environment,
                           PlatformServices& platform);

// The --help text, lines ending in '\n'.
std::string UsageText();

// Largest width or height accepted for --size and --preview, in pixels.
inline constexpr int MaxHeadlessSide = 8192;

}  // namespace tavones
