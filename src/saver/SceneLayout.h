#pragma once

#include "gfx/Rect.h"
#include "saver/SceneGrid.h"

namespace tavones {

// The geometry of the scene, fixed by one layout: the scene buffers' size,
// the overlay panel and the grid the creatures live on.
struct SceneLayout {
    int SceneWidth = 0;
    int SceneHeight = 0;
    int PanelWidth = 0;   // OverlayPanelWidth with any overlay shown, else 0
    int PanelLeft = 0;    // SceneWidth - PanelWidth
    int SceneBottom = 0;  // SceneHeight
    // Largest cell column and row; never negative, so a scene smaller than a
    // cell (or than the panel) still has the one cell (0, 0).
    int WorldMaxX = 0;
    int WorldMaxY = 0;
    // History rows the graph keeps besides the oldest one drawn (39 with the
    // panel shown).
    int HistoryPoints = 0;
    // The history's pixels per creature until a frame has rescaled it.
    int InitialHistoryScale = 0;
    Rect SceneRect;  // (0, 0)-(SceneWidth, SceneHeight)
};

// Lays the scene out for a screen of the given size: the full screen, or half
// of it (truncated) in preview. Sizes below 0 count as 0.
SceneLayout ComputeLayout(int screenWidth, int screenHeight, bool anyOverlay, bool preview);

}  // namespace tavones
