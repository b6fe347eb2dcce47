/*
 * Runs a frame's state changes without producing pixels: drawing the population counts the census,
 * and the census order and history trimming are brought up to date.
 */
#include "saver/CountingFrameRenderer.h"

#include "saver/SaverRun.h"
#include "saver/SceneGrid.h"

namespace tavones {

void CountingFrameRenderer::RenderFrame(SaverRun& run) {
    run.world().Population.DrawAll(canvas_);
    const tSaverOptions& o = run.options();
    if (o.AnyOverlay && o.ShowCensus) run.UpdateCensusOrder();
    if (o.ShowHistory) {
        // Without the overlay panel the width term is zero, so the point count comes out as -3.
        const int historyPoints = (o.AnyOverlay ? OverlayPanelWidth : 0) / HistoryStep - 3;
        const int first = run.HistoryFirst(historyPoints);
        // Rows are dropped only when the first row to keep is past index 1.
        if (first > 1) run.DropOldestHistoryRows(first);
    }
}

}  // namespace tavones
