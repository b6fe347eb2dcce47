#pragma once

#include <cstdio>
#include <string_view>

namespace tavones {

// Writes "PROGRAM: MESSAGE" and a newline to `stream` and flushes it: one
// line that says which program speaks, named as on this system.
void PrintProgramMessage(std::FILE* stream, std::string_view program, std::string_view message);

}  // namespace tavones
