#pragma once

#include <cstdio>
#include <string>

namespace tavones {

// The Windows programs' shared entry: the command line as UTF-8, the host
// named `programName` (as --help and messages name it), the Win32 front end
// and RunProgram writing to `out` and `err`. Returns the exit status.
int RunWindowsProgram(const std::string& programName, std::FILE* out, std::FILE* err);

}  // namespace tavones
