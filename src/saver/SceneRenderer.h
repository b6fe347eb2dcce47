#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Color.h"
#include "pictures/MarkBitmaps.h"
#include "saver/CreatureBitmaps.h"
#include "saver/FrameRateMeter.h"
#include "saver/FrameRenderer.h"
#include "saver/OverlayPanel.h"
#include "saver/SceneBlit.h"
#include "saver/SceneDamage.h"
#include "saver/SceneLayout.h"
#include "saver/SceneScroll.h"
#include "saver/TileGrid.h"

namespace tavones {

class Canvas;
class ImageList;
class MillisecondClock;
class PageAdvisor;
class SceneMemory;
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
// Only what changed is drawn and copied: each frame's drawing is recorded
// and compared with the last frame's (SceneDamage), the scene buffer keeps
// its pixels and only its dirty rectangles are drawn again, and a window
// that still holds the last frame presented gets only the rectangles that
// differ from it, which Presented() lists for the host to show. The whole
// frame is drawn after a layout or a colour change, and copied whole on a
// new window. A scroll step moves everything, but where the scene is only
// background before and after the move nothing changes on the screen: only
// the parts that held or now hold drawing are copied.
//
// The host's order: SaverRun::InitRun, InitRun here, StartDisplay, then one
// RenderFrame per step (SaverRun calls it); or, for a host that presents
// the changes itself, DrawFrame and then PresentTo.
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
    // Told of the frame-sized buffers' memory before they are first
    // written (may be null); must outlive the renderer.
    void SetPageAdvisor(PageAdvisor* pages) { pages_ = pages; }
    // Where the scene buffer's memory comes from at the next layout (null:
    // its own); must outlive the renderer's drawing.
    void SetSceneMemory(SceneMemory* memory) { sceneMemory_ = memory; }
    void SetRunning(bool running) { running_ = running; }
    // --fps: a frame-rate and CPU-load line under the panel's title.
    void ShowFrameRate(bool on);

    // Composes the marks and every species' picture over the colour (a
    // species without a Picture bitmap gets one) and makes it the screen
    // bitmaps' brush.
    void SetBackColor(TColor color);
    // The screen bitmaps' text colour.
    void SetForeColor(TColor color);

    // DrawFrame, then PresentTo the window set by SetWindow (in preview,
    // the preview buffer too); a window that is not the last one presented
    // to gets the whole frame.
    void RenderFrame(SaverRun& run) override;
    // Draws the frame into the scene buffer and advances the scroll.
    void DrawFrame(SaverRun& run);
    // Copies to `window` what differs from the last frame presented:
    // everything when `holdsLastFrame` is false, when the window is not the
    // one last presented to (other pixels, size or stride), or when the
    // scroll moved. In preview the preview buffer is brought up to date and
    // the changes are scaled into `window` (may be null: the buffer alone).
    void PresentTo(Bitmap* window, bool holdsLastFrame);
    // The rectangles of the window the last PresentTo wrote (they may
    // overlap); they hold every pixel that differs from the frame before.
    const std::vector<Rect>& Presented() const { return presented_; }
    // For a host that shows the scene buffer's pixels itself (full screen,
    // a window of the scene's size): what PresentTo would copy into a
    // window of this size, as copies out of the scene buffer, without
    // copying anything. The scene buffer must stay as it is until they
    // have been shown.
    void PlanPresent(int width, int height, bool holdsLastFrame, std::vector<SceneBlit>& blits);
    // Without tracking every frame is drawn and copied whole, the way the
    // changes are checked against; on by default.
    void SetDamageTracking(bool on);

    void DrawScene(Canvas& canvas, SaverRun& run);
    // Advances the scroll and copies the whole scene, shifted, to `target`.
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
    using Piece = SceneBlit;
    // Which pixels a target holds, to tell a new one.
    struct TargetId {
        const std::uint32_t* Pixels = nullptr;
        int Width = 0;
        int Height = 0;
        int Stride = 0;
        friend bool operator==(const TargetId&, const TargetId&) = default;
    };
    static TargetId IdOf(const Bitmap& b);

    // Gives the scene buffer its size, in the scene memory when there is one.
    void SizeSceneBuffer(Bitmap& scene);
    // Fills SceneRect of the scene buffer with its brush.
    void FillScene(Canvas& canvas);
    // The bitmaps creatures and overlays draw, as they are now.
    void CollectBitmaps();
    // Whether any of those bitmaps differs from the last frame's.
    bool BitmapsChanged();
    // Records the frame, compares it with the last one and draws what
    // differs into the scene buffer.
    void DrawChanges(Canvas& canvas, SaverRun& run);
    // Fills with the brush the parts of `rect` that no single recorded
    // operation paints whole: beneath a cell's picture or a mark the
    // background would be overwritten at once.
    void FillUncovered(Canvas& canvas, const Rect& rect) const;
    // The scroll pairs as pieces.
    void UpdatePieces();
    // The scene shifted into `target` as the scroll pairs copy it.
    void BlitShifted(Bitmap& target);
    // The pieces' copies into a target of `width` x `height` (within
    // `area` of the scene, when given).
    void PlanPieces(int width, int height, const Rect* area, std::vector<SceneBlit>& blits);
    // The copies of what the pieces show within `area`, in target
    // coordinates.
    void PlanTargetArea(int width, int height, const Rect& area, std::vector<SceneBlit>& blits);
    // After a scroll step, into a target holding the last frame presented:
    // the tiles that held drawing where the last frame showed them and
    // those that hold it where the pieces now show them; false when the
    // last frame's drawing is not known (then the copy must be whole).
    bool PlanMoved(int width, int height, std::vector<SceneBlit>& blits);
    // Whether anything at all is planned: whole when false.
    bool PlanChanges(int width, int height, bool targetHolds, std::vector<SceneBlit>& blits);
    // Notes the frame as presented.
    void FinishPresent(bool recorded);
    // Marks the target tiles that `occupancy`'s tiles reach through `pieces`.
    void MarkShown(const std::vector<std::uint8_t>& occupancy, const std::vector<Piece>& pieces);

    Settings& settings_;
    const ImageList& pictures_;
    MillisecondClock& clock_;
    std::optional<FrameRateMeter> frameRate_;
    TextRenderer* text_;
    bool preview_;
    bool running_ = false;
    Bitmap* window_ = nullptr;
    PageAdvisor* pages_ = nullptr;
    SceneMemory* sceneMemory_ = nullptr;
    MarkBitmaps marks_;
    std::array<Bitmap, SpeciesCount> cellPictures_;
    // The square of each picture its cell picture was stretched from.
    std::array<std::vector<std::uint32_t>, SpeciesCount> stretchedFrom_;
    CreatureBitmaps bitmaps_;
    SceneLayout layout_;
    SceneScroll scroll_;
    OverlayPanel overlays_;
    TColor backColor_ = clWhite;
    TColor foreColor_ = clBlack;

    bool tracking_ = true;
    SceneDamage damage_;
    std::vector<std::uint32_t> opIndexes_;
    std::vector<std::uint32_t> lastBitmapPixels_;
    std::optional<std::uint32_t> lastBrush_;
    // Scene rectangles drawn since the last PresentTo; all of it when set.
    std::vector<Rect> pending_;
    bool pendingAll_ = true;
    std::vector<Piece> pieces_, presentedPieces_;
    // Which scene tiles hold drawing, in the frame drawn last (when it was
    // recorded) and in the frame presented last (when known then).
    bool frameRecorded_ = false;
    std::vector<std::uint8_t> occupancy_, presentedOccupancy_;
    bool presentedOccupancyKnown_ = false;
    TileGrid targetTiles_;
    std::vector<Rect> targetRects_;
    TargetId presentedTarget_, presentedWindow_;
    std::vector<Rect> presented_, previewWritten_;
    std::vector<SceneBlit> blits_;
};

}  // namespace tavones
