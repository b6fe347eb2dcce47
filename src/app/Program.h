#pragma once

namespace tavones {

class FrontEnd;

// The whole program behind main: parses the command line and runs the mode.
// `frontEnd` is null in the core-only build (headless runner and contact
// sheet only). Returns the process exit status.
int RunProgram(int argc, char** argv, FrontEnd* frontEnd);

}  // namespace tavones
