#pragma once

#include <string>

namespace tavones {

// The folder of the running program's own file, without a trailing
// separator; empty when unknown.
std::wstring ProgramFolder();

}  // namespace tavones
