#pragma once

#include <array>

#include "gfx/Bitmap.h"
#include "saver/CreatureBitmaps.h"
#include "saver/FrameRenderer.h"
#include "saver/OverlayPanel.h"
#include "saver/SceneLayout.h"
#include "saver/SceneScroll.h"
#include "store/Color.h"

namespace tavones {

class Canvas;
class MillisecondClock;
class SaverRun;
class TextRenderer;
class TimeOfDaySource;
struct Settings;

// Draws every frame off screen into the scene buffer (creatures, then the
// overlay panel) and copies it to a target bitmap: unshifted, shifted with
// wrap-around when scrolling, or, in preview, through the preview buffer
// scaled into the host's window. No toolkit: the window, the headless
// runner and the tests all hand in plain bitmaps.
//
// The host's order: SaverRun::InitRun, InitRun here, StartDisplay, then one
// RenderFrame per step (SaverRun calls it).
class SceneRenderer final : public FrameRenderer {
public:
    // `text` may be null: no text is drawn then. In preview the scene is
    // half the screen's size.
    SceneRenderer(Settings& settings, MillisecondClock& clock, TimeOfDaySource& timeOfDay, TextRenderer* text,
                  bool preview);

    // The rendering's part of the run's start: colours and the clock text.
    void InitRun();
    // Lays out for the screen and starts drawing into `window` (the screen
    // itself, or the host's window in preview; may be null until there is
    // one).
    void StartDisplay(SaverRun& run, int screenWidth, int screenHeight, Bitmap* window);
    // Layout for a screen of this size; also sets the run's grid. The whole
    // of a resize.
    void ComputeLayout(SaverRun& run, int screenWidth, int screenHeight);
    void SetWindow(Bitmap* window);
    void SetRunning(bool running) { running_ = running; }

    void SetBackColor(TColor color);
    void SetForeColor(TColor color);

    void RenderFrame(SaverRun& run) override;
    void DrawScene(Canvas& canvas, SaverRun& run);
    void BlitScene(Bitmap& target, SaverRun& run);
    void AdvanceScroll(SaverRun& run);

    const SceneLayout& Layout() const { return layout_; }
    const SceneScroll& Scroll() const { return scroll_; }
    OverlayPanel& Overlays() { return overlays_; }
    // 0 the scene buffer, 1 the scroll buffer, 2 the preview buffer.
    Bitmap& ScreenBitmap(int i) { return screenBitmaps_[static_cast<std::size_t>(i)]; }
    CreatureBitmaps& Bitmaps() { return bitmaps_; }
    TColor BackColor() const { return backColor_; }
    TColor ForeColor() const { return foreColor_; }
    bool IsPreview() const { return preview_; }

private:
    Bitmap* Target();
    // Fills SceneRect of the scene buffer with its brush.
    void FillScene(Canvas& canvas);

    Settings& settings_;
    TextRenderer* text_;
    bool preview_;
    bool running_ = false;
    Bitmap* window_ = nullptr;
    std::array<Bitmap, 3> screenBitmaps_;
    CreatureBitmaps bitmaps_;
    SceneLayout layout_;
    SceneScroll scroll_;
    OverlayPanel overlays_;
    TColor backColor_ = clWhite;
    TColor foreColor_ = clBlack;
};

}  // namespace tavones
