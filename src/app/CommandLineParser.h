#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/PlatformServices.h"
#include "app/StartupState.h"

namespace tavones {

class HostSystem;

// The screen-saver switches, forgiving as screen-saver hosts expect: no
// arguments is the settings dialog, a switch beginning with C the host's
// settings, P or A with a window the preview or the password change, anything
// else the full-screen saver. `args` excludes the program name. The
// foreground window is asked for only in the modes that record it.
StartupState ParseCommandLine(const std::vector<std::string>& args, PlatformServices& platform);

// Looks up an environment variable; none when unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The whole command line: the long options (and XScreenSaver's single-hyphen
// -root, -window-id, -window) are taken out, the remaining arguments are the
// screen-saver switches as ParseCommandLine reads them. Throws
// CommandLineError for an unknown long option, a bad or missing value, or
// options that cannot go together. No window system is asked: the owner
// window stays 0 until RecordOwnerWindow.
CommandLine ParseArguments(const std::vector<std::string>& args, const EnvironmentLookup& environment);

// Records the foreground window as the owner in the modes that keep it
// (smHostSettings, smSaver with a window); asks `platform` for nothing
// otherwise.
void RecordOwnerWindow(CommandLine& commandLine, PlatformServices& platform);

// True when the run draws into a window another program made: a preview's
// host window, a screen-saver host's window or the root window. A toolkit
// may have to pick its window system by it before it starts.
bool DrawsIntoForeignWindow(const CommandLine& commandLine);

// The --help text from the option tables, lines ending in '\n', for the
// program as `host` names it (quoted when the name holds a blank), with the
// place it keeps the settings and only the options that work on it.
std::string UsageText(const HostSystem& host);

// Largest width or height accepted for --size and --preview, in pixels.
inline constexpr int MaxHeadlessSide = 8192;

}  // namespace tavones
