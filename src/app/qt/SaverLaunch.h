#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace tavones {

class DataModule;
class HostSystem;
class XcbConnection;
struct CommandLine;

// Looks up an environment variable: null when unset.
using EnvironmentVariable = std::function<const char*(const char* name)>;

// Whether the environment asks of this run's window what only the
// toolkit's window does: another window system than X11 where the run
// does not insist on X11, or scaling. Also true for runs with no window
// of their own to show (not smSaver) and without $DISPLAY.
bool WantsToolkitWindow(const CommandLine& commandLine, const EnvironmentVariable& variable);

// The X server, when this run's saver window can go straight onto it with
// no toolkit (X11SaverWindow::Suits, and no toolkit setting in the
// environment that asks for scaling or another window system); none when
// the toolkit's window must show it.
std::unique_ptr<XcbConnection> OpenDirectSaverDisplay(const CommandLine& commandLine, const HostSystem& host);

// The primary monitor's width on `x`.
int PrimaryMonitorWidth(XcbConnection& x);

// RunSaverWindow on `x`, with no toolkit: the window of OpenDirectSaverDisplay.
int RunDirectSaverWindow(DataModule& data, const CommandLine& commandLine, HostSystem& host,
                         std::unique_ptr<XcbConnection> x);

// smSaver and smPreview in the Qt front end: the saver window placed as
// the command line says, until it closes. Returns the exit status; the
// caller finishes the data module (saving), except when the window the run
// drew into is destroyed by its owner: then the run is finished and saved
// here and the process ends at once.
int RunSaverWindow(DataModule& data, const CommandLine& commandLine, HostSystem& host);

// True when the run draws into X11 windows (DrawsIntoForeignWindow), or runs
// under XScreenSaver ($XSCREENSAVER_WINDOW, given as `xscreensaverWindow`,
// may be null): Qt must then use its X11 platform even where the session
// asks for another.
bool NeedsX11(const CommandLine& commandLine, const char* xscreensaverWindow);

}  // namespace tavones
