#include "saver/SceneLayout.h"

#include <algorithm>

namespace tavones {

SceneLayout ComputeLayout(int screenWidth, int screenHeight, bool anyOverlay, bool preview) {
    SceneLayout l;
    screenWidth = std::max(screenWidth, 0);
    screenHeight = std::max(screenHeight, 0);
    l.SceneHeight = preview ? screenHeight / 2 : screenHeight;
    l.SceneWidth = preview ? screenWidth / 2 : screenWidth;
    l.SceneBottom = l.SceneHeight;
    const SceneGrid grid = GridForScene(l.SceneWidth, l.SceneHeight, anyOverlay);
    l.PanelWidth = grid.PanelWidth;
    l.PanelLeft = l.SceneWidth - l.PanelWidth;
    l.WorldMaxY = std::max(grid.WorldMaxY, 0);
    l.WorldMaxX = std::max(grid.WorldMaxX, 0);
    l.HistoryPoints = grid.HistoryPoints;
    l.SceneRect = {0, 0, l.SceneWidth, l.SceneHeight};
    l.InitialHistoryScale = l.SceneHeight / 8;
    return l;
}

}  // namespace tavones
