#pragma once

#include <cstdio>

#include "app/HeadlessOptions.h"
#include "store/Settings.h"

namespace tavones {

class HostSystem;

// The saver's run loop without a window: InitRun, the layout of a full
// screen of options.Width x options.Height, options.Iterations steps (one
// counted frame each, the trace row written after it), then the end-of-run
// evolution. `settings` is loaded before and saved after by the caller.
// Prints the seed used to `out`; problems go to `err`. Returns the exit
// status.
int RunHeadless(const HeadlessOptions& options, Settings& settings, HostSystem& host, std::FILE* out, std::FILE* err);

}  // namespace tavones
