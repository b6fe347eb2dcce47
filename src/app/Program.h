#pragma once

#include <cstdio>

namespace tavones {

class FrontEnd;
class HostSystem;

// The whole program behind main: parses the command line and runs the mode.
// `host` is the build's operating-system libraries; `frontEnd` is null in the core-only build (headless runner and contact
// sheet only). Returns the process exit status.
// Where the program's own text goes: --help, --version, headless output
// (Out) and its messages (Err).
struct ProgramStreams {
    std::FILE* Out = stdout;
    std::FILE* Err = stderr;
};

int RunProgram(int argc, char** argv, HostSystem& host, FrontEnd* frontEnd, ProgramStreams streams = {});

}  // namespace tavones
