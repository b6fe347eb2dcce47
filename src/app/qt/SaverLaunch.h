#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavones {

class DataModule;
class HostSystem;
struct CommandLine;

// smSaver and smPreview in the Qt front end: the saver window placed as
// the command line says, until it closes. Returns the exit status; the
// caller finishes the data module (saving), except when the window the run
// drew into is destroyed by its owner: then the run is finished and saved
// here and the process ends at once.
int RunSaverWindow(DataModule& data, const CommandLine& commandLine, HostSystem& host);

// True when the arguments name X11 windows (a preview's host window, the
// screen-saver host's flags or $XSCREENSAVER_WINDOW, given as
// `xscreensaverWindow`, may be null): Qt must then use its X11 platform even
// where the session asks for another.
bool NeedsX11(const std::vector<std::string>& args, const char* xscreensaverWindow);

}  // namespace tavones
