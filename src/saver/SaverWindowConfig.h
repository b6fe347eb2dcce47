#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "saver/SaverPlacement.h"

namespace tavones {

// What a Linux saver window is told by the command line.
struct SaverWindowConfig {
    SaverPlacement Placement = SaverPlacement::FullScreen;
    // The host's window: the preview's parent, or the window to draw into
    // for HostWindow. RootWindow looks for a virtual root itself.
    std::uint32_t Window = 0;
    std::optional<std::uint64_t> Seed;  // none: seeded from the clock
    bool ShowFrameRate = false;         // --fps
    std::string ProgramName;            // begins its messages on stderr
    // Frame figures on stderr, for measuring ($TAVONES_FRAME_LOG=1).
    bool LogFrames = false;
};

}  // namespace tavones
