#pragma once

#include "saver/FrameRenderer.h"
#include "sim/NullCreatureCanvas.h"

namespace tavones {

// A frame without pixels: every creature is drawn on a canvas that draws
// nothing (so the census is counted), and the overlays do what changes the
// run's state: the census order and highlight colour, and the trimming of
// the history rows.
class CountingFrameRenderer final : public FrameRenderer {
public:
    void RenderFrame(SaverRun& run) override;

private:
    NullCreatureCanvas canvas_;
};

}  // namespace tavones
