#pragma once

#include <cstdint>

namespace tavones {

// A window of the host system as the command line names it: an X11 window id
// here, a window handle on Windows. 32 bits, 0 for none.
using WindowHandle = std::uint32_t;

}  // namespace tavones
