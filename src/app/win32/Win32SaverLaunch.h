#pragma once

namespace tavones {

class DataModule;
class HostSystem;
struct CommandLine;

// Runs the saver window as the command line says (full screen, or the
// preview in the host's window) until it closes; returns the exit status.
// The settings are saved afterwards by the caller.
int RunSaverWindow(DataModule& data, const CommandLine& commandLine, HostSystem& host);

}  // namespace tavones
