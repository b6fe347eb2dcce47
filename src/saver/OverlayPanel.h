#pragma once

#include <string>
#include <string_view>

#include "gfx/Color.h"
#include "saver/CreatureBitmaps.h"
#include "saver/SceneLayout.h"
#include "saver/TimeOfDay.h"

namespace tavones {

class Canvas;
class MillisecondClock;
class SaverRun;
class TimeOfDaySource;

// The information panel at the scene's right edge: title, run statistics,
// census, legend and history graph, drawn one below the other from PanelY 0
// each frame. Lines and text take the canvas's pen and font as the previous
// drawing left them (the pen width carries over between overlays and
// frames); the text background is the canvas's brush.
class OverlayPanel {
public:
    OverlayPanel(MillisecondClock& clock, TimeOfDaySource& timeOfDay);

    // Takes the panel's position from a layout and restarts the history
    // scale at an eighth of the scene's height.
    void SetLayout(const SceneLayout& layout);
    // The clock text as of now (the run's start).
    void InitClock();

    // Every overlay the options ask for, in order.
    void DrawOverlays(Canvas& canvas, SaverRun& run, const CreatureBitmaps& bitmaps);

    void DrawTitle(Canvas& canvas, SaverRun& run);
    void DrawRunStats(Canvas& canvas, SaverRun& run);
    void DrawCensus(Canvas& canvas, SaverRun& run, const CreatureBitmaps& bitmaps);
    void DrawLegend(Canvas& canvas, const CreatureBitmaps& bitmaps);
    void DrawHistory(Canvas& canvas, SaverRun& run);
    void DrawSeparator(Canvas& canvas);
    void DrawPanelSides(Canvas& canvas, int top, int bottom);

    // The vertical cursor: each overlay starts at it and leaves it at its
    // own bottom edge.
    int PanelY = 0;
    // Pixels per creature of the history graph, at least 1; set from each
    // frame's largest count for the next.
    int HistoryScale = 1;
    // Creatures per pixel when more creatures than the graph has pixels
    // must fit (HistoryScale is then 1); 1 otherwise.
    int HistoryCreaturesPerPixel = 1;
    TColor PanelLineColor = clBlack;
    TimeOfDay ClockTime{};
    std::string ClockText;
    // --fps: drawn under the title when not empty.
    std::string FrameRateText;

    static constexpr std::string_view Title = "Tavones Daro";
    static constexpr int TitleFontSize = 14;  // points
    static constexpr int RowHeight = 18;      // pixels between panel rows

private:
    // The separator that opens the panel when this overlay is its first.
    void OpeningSeparator(Canvas& canvas);
    void Finish(Canvas& canvas, int top);
    // Text at `column`, cut short of `nextColumn` (the column to its right).
    void Text(Canvas& canvas, int column, int y, std::string_view text, int nextColumn);
    void Number(Canvas& canvas, int column, int y, long long value, int nextColumn);
    // The history graph's height of a count, within [top, bottom].
    int GraphHeight(long long count, int top) const;
    void DrawScaleNumbers(Canvas& canvas, int top, int maxCount);
    void Mark(Canvas& canvas, int column, int y, const Bitmap* bitmap);

    MillisecondClock& clock_;
    TimeOfDaySource& timeOfDay_;
    int panelLeft_ = 0;
    int sceneWidth_ = 0;
    int sceneBottom_ = 0;
    int historyPoints_ = 0;
};

}  // namespace tavones
