#include "saver/SceneRenderer.h"

#include <cstring>
#include <ctime>

#include "gfx/Canvas.h"
#include "gfx/PixelColor.h"
#include "pictures/PictureHelpers.h"
#include "saver/BitmapCreatureCanvas.h"
#include "saver/MillisecondClock.h"
#include "saver/SaverRun.h"
#include "sim/WorldGeometry.h"
#include "store/Settings.h"

namespace tavones {

SceneRenderer::SceneRenderer(Settings& settings, const ImageList& pictures, MillisecondClock& clock,
                             TimeOfDaySource& timeOfDay, TextRenderer* text, bool preview)
    : settings_(settings),
      pictures_(pictures),
      clock_(clock),
      text_(text),
      preview_(preview),
      overlays_(clock, timeOfDay) {
    marks_.CreateMarkBitmaps();
}

SceneRenderer::~SceneRenderer() { marks_.FreeMarkBitmaps(); }

void SceneRenderer::InitRun() {
    overlays_.InitClock();
    const tSaverOptions& o = settings_.SaverOptions;
    SetBackColor(o.BackgroundColor);
    SetForeColor(o.TextColor);
    overlays_.PanelLineColor = o.LineColor;
}

void SceneRenderer::StartDisplay(SaverRun& run, int screenWidth, int screenHeight, Bitmap* window) {
    ComputeLayout(run, screenWidth, screenHeight);
    SetWindow(window);
    SetRunning(true);
}

void SceneRenderer::ComputeLayout(SaverRun& run, int screenWidth, int screenHeight) {
    layout_ = tavones::ComputeLayout(screenWidth, screenHeight, settings_.SaverOptions.AnyOverlay, preview_);
    run.SetWorldSize(layout_.WorldMaxX, layout_.WorldMaxY);
    // Only the buffers in use take memory (a scene of 8192 x 8192 pixels
    // takes 256 MB): the scroll buffer serves scrolling both ways, and the
    // preview buffer only the preview (full screen draws straight into the
    // window). An unused buffer is left empty.
    const tSaverOptions& o = settings_.SaverOptions;
    for (int i = 0; i < 3; ++i) {
        const bool used = i == 0 || (i == 1 && o.HorizScroll && o.VertScroll) || (i == 2 && preview_);
        Bitmap& b = ScreenBitmap(i);
        if (used) {
            b.SetSize(layout_.SceneWidth, layout_.SceneHeight);
        } else if (!b.Empty()) {
            b.SetSize(0, 0);
        }
    }
    scroll_.Reset(layout_.SceneRect);
    overlays_.SetLayout(layout_);
}

bool SceneRenderer::Resize(SaverRun& run, int screenWidth, int screenHeight) {
    // Creatures keep their cells (plants never move), so a grid changed under
    // them would leave some outside it, drawn over the panel or off the scene.
    if (run.world().Population.Count() > 0) return false;
    ComputeLayout(run, screenWidth, screenHeight);
    return true;
}

void SceneRenderer::SetWindow(Bitmap* window) { window_ = window; }

void SceneRenderer::SetBackColor(TColor color) {
    backColor_ = color;
    // Activity marks from picture 17 down, sex marks from 12 down.
    ComposePictures(pictures_, color, 17, marks_.ActivityMarks, true);
    ComposePictures(pictures_, color, 12, marks_.SexMarks, true);
    SetBrushColors(color, marks_.ScreenBitmaps);
    for (tCreatureProperties& species : settings_.CreatureProperties) {
        if (!species.Picture) species.Picture = std::make_shared<Bitmap>();
        ComposePicture(pictures_, color, species.BitmapIndex, *species.Picture);
    }
    CollectBitmaps();
}

void SceneRenderer::SetForeColor(TColor color) {
    foreColor_ = color;
    SetFontColors(color, marks_.ScreenBitmaps);
}

void SceneRenderer::CollectBitmaps() {
    for (std::size_t i = 0; i < bitmaps_.Pictures.size(); ++i) {
        const Bitmap* picture = settings_.CreatureProperties[i].Picture.get();
        bitmaps_.Pictures[i] = picture;
        // Stretched anew each frame (twelve small copies), so a picture
        // changed by anyone is drawn as it is now. A picture smaller than
        // the square a cell shows is left to the stretch itself.
        bitmaps_.CellPictures[i] = nullptr;
        if (picture == nullptr || picture->Width() < MarkSize || picture->Height() < MarkSize) continue;
        Bitmap& cell = cellPictures_[i];
        if (cell.Width() != CellSize || cell.Height() != CellSize) cell.SetSize(CellSize, CellSize);
        Canvas(cell).CopyRect({0, 0, CellSize, CellSize}, *picture, {0, 0, MarkSize, MarkSize});
        bitmaps_.CellPictures[i] = &cell;
    }
    for (std::size_t i = 0; i < bitmaps_.SexMarks.size(); ++i) bitmaps_.SexMarks[i] = marks_.SexMarks[i].get();
    for (std::size_t i = 0; i < bitmaps_.ActivityMarks.size(); ++i)
        bitmaps_.ActivityMarks[i] = marks_.ActivityMarks[i].get();
}

Bitmap* SceneRenderer::Target() { return preview_ ? &ScreenBitmap(2) : window_; }

void SceneRenderer::ShowFrameRate(bool on) {
    if (on)
        frameRate_.emplace();
    else
        frameRate_.reset();
    overlays_.FrameRateText.clear();
}

void SceneRenderer::RenderFrame(SaverRun& run) {
    if (frameRate_) {
        // Processor time of the whole process, all threads, in milliseconds.
        const auto cpuMs = static_cast<std::int64_t>(std::clock() / (CLOCKS_PER_SEC / 1000));
        frameRate_->Frame(clock_.TickCount(), cpuMs);
        overlays_.FrameRateText = frameRate_->Text();
    }
    CollectBitmaps();
    Canvas canvas(ScreenBitmap(0), text_);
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
    const Bitmap& scene = ScreenBitmap(0);
    const tSaverOptions& o = settings_.SaverOptions;
    Canvas out(target);
    auto copyPairs = [](Canvas& to, const Bitmap& from, const auto& pairs) {
        for (const ScrollPair& p : pairs) to.CopyRect(p.Dest, from, p.Source);
    };
    if (running_ && o.HorizScroll && o.VertScroll) {
        Bitmap& buffer = ScreenBitmap(1);
        if (buffer.Width() != scene.Width() || buffer.Height() != scene.Height())
            buffer.SetSize(scene.Width(), scene.Height());
        Canvas middle(buffer);
        copyPairs(middle, scene, scroll_.Horizontal);
        copyPairs(out, ScreenBitmap(1), scroll_.Vertical);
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
