#pragma once

#include <array>
#include <optional>

#include "gfx/Bitmap.h"
#include "gfx/Color.h"
#include "pictures/MarkBitmaps.h"
#include "saver/CreatureBitmaps.h"
#include "saver/FrameRateMeter.h"
#include "saver/FrameRenderer.h"
#include "saver/OverlayPanel.h"
#include "saver/SceneLayout.h"
#include "saver/SceneScroll.h"

namespace tavones {

class Canvas;
class ImageList;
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
    // half the screen's size. `pictures` and the other references must
    // outlive the renderer. Creates the mark and screen bitmaps.
    SceneRenderer(Settings& settings, const ImageList& pictures, MillisecondClock& clock, TimeOfDaySource& timeOfDay,
                  TextRenderer* text, bool preview);
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The rendering's part of the run's start: colours and the clock text.
    void InitRun();
    // Lays out for the screen and starts drawing into `window` (the screen
    // itself, or the host's window in preview; may be null until there is
    // one).
    void StartDisplay(SaverRun& run, int screenWidth, int screenHeight, Bitmap* window);
    // Layout for a screen of this size; also sets the run's grid.
    void ComputeLayout(SaverRun& run, int screenWidth, int screenHeight);
    // The screen the scene is laid out for has a new size (in a window, the
    // window's). Once creatures live on the grid the scene keeps its size
    // and grid, and the host shows it scaled into the window; before that
    // it is laid out for the new size. True when the layout changed.
    bool Resize(SaverRun& run, int screenWidth, int screenHeight);
    void SetWindow(Bitmap* window);
    void SetRunning(bool running) { running_ = running; }
    // --fps: a frame-rate and CPU-load line under the panel's title.
    void ShowFrameRate(bool on);

    // Composes the marks and every species' picture over the colour (a
    // species without a Picture bitmap gets one) and makes it the screen
    // bitmaps' brush.
    void SetBackColor(TColor color);
    // The screen bitmaps' text colour.
    void SetForeColor(TColor color);

    void RenderFrame(SaverRun& run) override;
    void DrawScene(Canvas& canvas, SaverRun& run);
    void BlitScene(Bitmap& target, SaverRun& run);
    void AdvanceScroll(SaverRun& run);

    const SceneLayout& Layout() const { return layout_; }
    const SceneScroll& Scroll() const { return scroll_; }
    OverlayPanel& Overlays() { return overlays_; }
    // 0 the scene buffer, 1 the scroll buffer, 2 the preview buffer.
    Bitmap& ScreenBitmap(int i) { return *marks_.ScreenBitmaps[static_cast<std::size_t>(i)]; }
    const MarkBitmaps& Marks() const { return marks_; }
    TColor BackColor() const { return backColor_; }
    TColor ForeColor() const { return foreColor_; }
    bool IsPreview() const { return preview_; }

private:
    Bitmap* Target();
    // Fills SceneRect of the scene buffer with its brush.
    void FillScene(Canvas& canvas);
    // The bitmaps creatures and overlays draw, as they are now.
    void CollectBitmaps();

    Settings& settings_;
    const ImageList& pictures_;
    MillisecondClock& clock_;
    std::optional<FrameRateMeter> frameRate_;
    TextRenderer* text_;
    bool preview_;
    bool running_ = false;
    Bitmap* window_ = nullptr;
    MarkBitmaps marks_;
    std::array<Bitmap, SpeciesCount> cellPictures_;
    CreatureBitmaps bitmaps_;
    SceneLayout layout_;
    SceneScroll scroll_;
    OverlayPanel overlays_;
    TColor backColor_ = clWhite;
    TColor foreColor_ = clBlack;
};

}  // namespace tavones
