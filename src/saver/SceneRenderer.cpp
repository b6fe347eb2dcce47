#include "saver/SceneRenderer.h"

#include <cstring>

#include "gfx/Canvas.h"
#include "gfx/PixelColor.h"
#include "saver/BitmapCreatureCanvas.h"
#include "saver/SaverRun.h"
#include "store/Settings.h"

namespace tavones {

SceneRenderer::SceneRenderer(Settings& settings, MillisecondClock& clock, TimeOfDaySource& timeOfDay,
                             TextRenderer* text, bool preview)
    : settings_(settings), text_(text), preview_(preview), overlays_(clock, timeOfDay) {}

void SceneRenderer::InitRun() {
    overlays_.InitClock();
    const tSaverOptions& o = settings_.SaverOptions;
    SetBackColor(o.BackgroundColor);
    SetForeColor(o.TextColor);
    overlays_.PanelLineColor = o.LineColor;
}

void SceneRenderer::StartDisplay(SaverRun& run, int screenWidth, int screenHeight, Bitmap* window) {
    ComputeLayout(run, screenWidth, screenHeight);
    // Full screen draws straight into the window: the preview buffer is
    // never used, so it takes no memory.
    if (!preview_) screenBitmaps_[2].SetSize(0, 0);
    SetWindow(window);
    SetRunning(true);
}

void SceneRenderer::ComputeLayout(SaverRun& run, int screenWidth, int screenHeight) {
    layout_ = tavones::ComputeLayout(screenWidth, screenHeight, settings_.SaverOptions.AnyOverlay, preview_);
    run.SetWorldSize(layout_.WorldMaxX, layout_.WorldMaxY);
    for (std::size_t i = 0; i < screenBitmaps_.size(); ++i) {
        if (i == 2 && !preview_) continue;
        screenBitmaps_[i].SetSize(layout_.SceneWidth, layout_.SceneHeight);
    }
    scroll_.Reset(layout_.SceneRect);
    overlays_.SetLayout(layout_);
}

void SceneRenderer::SetWindow(Bitmap* window) { window_ = window; }

void SceneRenderer::SetBackColor(TColor color) {
    backColor_ = color;
    for (Bitmap& b : screenBitmaps_) b.State().BrushColor = color;
}

void SceneRenderer::SetForeColor(TColor color) {
    foreColor_ = color;
    for (Bitmap& b : screenBitmaps_) b.State().FontColor = color;
}

Bitmap* SceneRenderer::Target() { return preview_ ? &screenBitmaps_[2] : window_; }

void SceneRenderer::RenderFrame(SaverRun& run) {
    Bitmap& scene = screenBitmaps_[0];
    Canvas canvas(scene, text_);
    FillScene(canvas);
    DrawScene(canvas, run);
    Bitmap* target = Target();
    if (target == nullptr) {
        // Nowhere to show it yet; the scroll still moves with the run.
        AdvanceScroll(run);
        return;
    }
    BlitScene(*target, run);
    if (preview_ && window_ != nullptr) {
        Canvas(*window_).CopyRect({0, 0, window_->Width(), window_->Height()}, *target, layout_.SceneRect);
    }
}

void SceneRenderer::FillScene(Canvas& canvas) {
    // The brush fills the first row; the others are copies of it, which
    // costs about a memset where a fill of every row costs several.
    Bitmap& scene = canvas.Target();
    if (!ColorToPixel(scene.State().BrushColor) || scene.Empty()) return;
    canvas.FillRect({0, 0, scene.Width(), 1});
    const std::size_t bytes = static_cast<std::size_t>(scene.Width()) * sizeof(std::uint32_t);
    for (int y = 1; y < scene.Height(); ++y) std::memcpy(scene.Row(y), scene.Row(0), bytes);
}

void SceneRenderer::DrawScene(Canvas& canvas, SaverRun& run) {
    BitmapCreatureCanvas creatures(canvas, bitmaps_);
    run.world().Population.DrawAll(creatures);
    overlays_.DrawOverlays(canvas, run, bitmaps_);
}

void SceneRenderer::BlitScene(Bitmap& target, SaverRun& run) {
    AdvanceScroll(run);
    const Bitmap& scene = screenBitmaps_[0];
    const tSaverOptions& o = settings_.SaverOptions;
    Canvas out(target);
    auto copyPairs = [](Canvas& to, const Bitmap& from, const auto& pairs) {
        for (const ScrollPair& p : pairs) to.CopyRect(p.Dest, from, p.Source);
    };
    if (running_ && o.HorizScroll && o.VertScroll) {
        Canvas middle(screenBitmaps_[1]);
        copyPairs(middle, scene, scroll_.Horizontal);
        copyPairs(out, screenBitmaps_[1], scroll_.Vertical);
    } else if (running_ && o.HorizScroll) {
        copyPairs(out, scene, scroll_.Horizontal);
    } else if (running_ && o.VertScroll) {
        copyPairs(out, scene, scroll_.Vertical);
    } else {
        out.CopyRect(layout_.SceneRect, scene, layout_.SceneRect);
    }
}

void SceneRenderer::AdvanceScroll(SaverRun& run) {
    scroll_.Advance(settings_.SaverOptions, run.IterationCount, layout_.SceneWidth, layout_.SceneHeight);
}

}  // namespace tavones
