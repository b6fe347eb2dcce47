#pragma once

namespace tavones {

class SaverRun;

// Brings one frame of a run to its target: draws (and so counts) every
// creature, then the overlays. Called once at the end of every step.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void RenderFrame(SaverRun& run) = 0;
};

}  // namespace tavones
