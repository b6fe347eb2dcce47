#pragma once

namespace tavones {

// Width of the overlay panel at the scene's right edge.
inline constexpr int OverlayPanelWidth = 170;
// Pixels between two points of the history graph.
inline constexpr int HistoryStep = 4;

// The largest cell column and row of a scene; creatures never enter the
// panel. Divisions truncate toward zero.
struct SceneGrid {
    int PanelWidth = 0;
    int WorldMaxX = 0;
    int WorldMaxY = 0;
    // Points of the history graph: PanelWidth div HistoryStep - 3.
    int HistoryPoints = 0;
};

inline SceneGrid GridForScene(int sceneWidth, int sceneHeight, bool anyOverlay) {
    SceneGrid g;
    g.PanelWidth = anyOverlay ? OverlayPanelWidth : 0;
    g.WorldMaxX = (sceneWidth - g.PanelWidth) / 32 - 1;
    g.WorldMaxY = sceneHeight / 32 - 1;
    g.HistoryPoints = g.PanelWidth / HistoryStep - 3;
    return g;
}

}  // namespace tavones
