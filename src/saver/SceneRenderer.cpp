#include "saver/SceneRenderer.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "gfx/Canvas.h"
#include "gfx/PageAdvisor.h"
#include "gfx/PixelColor.h"
#include "pictures/PictureHelpers.h"
#include "saver/BitmapCreatureCanvas.h"
#include "saver/MillisecondClock.h"
#include "saver/SaverRun.h"
#include "saver/SceneMemory.h"
#include "sim/WorldGeometry.h"
#include "store/Settings.h"
#include "util/FindByte.h"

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
    damage_.SetText(text);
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
        if (i == 0) {
            SizeSceneBuffer(b);
        } else if (used) {
            b.SetSize(layout_.SceneWidth, layout_.SceneHeight, pages_);
        } else if (!b.Empty()) {
            b.SetSize(0, 0);
        }
    }
    scroll_.Reset(layout_.SceneRect);
    overlays_.SetLayout(layout_);
    damage_.Reset(layout_.SceneWidth, layout_.SceneHeight);
    pendingAll_ = true;
}

void SceneRenderer::SizeSceneBuffer(Bitmap& scene) {
    const int width = layout_.SceneWidth, height = layout_.SceneHeight;
    std::uint32_t* memory = sceneMemory_ != nullptr ? sceneMemory_->SceneBuffer(width, height) : nullptr;
    if (memory == nullptr && scene.OwnsPixels()) {
        scene.SetSize(width, height, pages_);
        return;
    }
    // A bitmap over other memory keeps its brush, pen and font.
    const CanvasState state = scene.State();
    const bool transparent = scene.Transparent();
    if (memory == nullptr) {
        scene = Bitmap();
        scene.SetSize(width, height, pages_);
    } else {
        const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        if (pages_ != nullptr) pages_->AboutToFill(memory, count * sizeof(std::uint32_t));
        // Only a scene without a brush shows what the buffer held: white, as
        // in a bitmap of its own. With a brush the first frame after a layout
        // fills all of it, so a second pass over the memory is saved.
        if (!ColorToPixel(state.BrushColor)) std::fill_n(memory, count, 0xFFFFFFFFu);
        scene = Bitmap(memory, width, height, width);
    }
    scene.State() = state;
    scene.SetTransparent(transparent);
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
    damage_.MarkAll();
}

void SceneRenderer::SetForeColor(TColor color) {
    foreColor_ = color;
    SetFontColors(color, marks_.ScreenBitmaps);
    damage_.MarkAll();
}

void SceneRenderer::SetDamageTracking(bool on) {
    tracking_ = on;
    damage_.MarkAll();
    pendingAll_ = true;
}

void SceneRenderer::CollectBitmaps() {
    for (std::size_t i = 0; i < bitmaps_.Pictures.size(); ++i) {
        const Bitmap* picture = settings_.CreatureProperties[i].Picture.get();
        bitmaps_.Pictures[i] = picture;
        // A picture changed by anyone is drawn as it is now: its square is
        // compared with the one last stretched each frame, and stretched
        // again when it differs. A picture smaller than the square a cell
        // shows is left to the stretch itself.
        bitmaps_.CellPictures[i] = nullptr;
        if (picture == nullptr || picture->Width() < MarkSize || picture->Height() < MarkSize) continue;
        Bitmap& cell = cellPictures_[i];
        std::vector<std::uint32_t>& from = stretchedFrom_[i];
        bool same = cell.Width() == CellSize && cell.Height() == CellSize && from.size() == MarkSize * MarkSize;
        for (int y = 0; same && y < MarkSize; ++y)
            same = std::equal(picture->Row(y), picture->Row(y) + MarkSize, from.begin() + y * MarkSize);
        if (!same) {
            if (cell.Width() != CellSize || cell.Height() != CellSize) cell.SetSize(CellSize, CellSize);
            Canvas(cell).CopyRect({0, 0, CellSize, CellSize}, *picture, {0, 0, MarkSize, MarkSize});
            from.clear();
            for (int y = 0; y < MarkSize; ++y) from.insert(from.end(), picture->Row(y), picture->Row(y) + MarkSize);
        }
        bitmaps_.CellPictures[i] = &cell;
    }
    for (std::size_t i = 0; i < bitmaps_.SexMarks.size(); ++i) bitmaps_.SexMarks[i] = marks_.SexMarks[i].get();
    for (std::size_t i = 0; i < bitmaps_.ActivityMarks.size(); ++i)
        bitmaps_.ActivityMarks[i] = marks_.ActivityMarks[i].get();
}

void SceneRenderer::ShowFrameRate(bool on) {
    if (on)
        frameRate_.emplace();
    else
        frameRate_.reset();
    overlays_.FrameRateText.clear();
}

void SceneRenderer::RenderFrame(SaverRun& run) {
    DrawFrame(run);
    PresentTo(window_, true);
}

void SceneRenderer::DrawFrame(SaverRun& run) {
    if (frameRate_) {
        // Processor time of the whole process, all threads, in milliseconds.
        const auto cpuMs = static_cast<std::int64_t>(std::clock() / (CLOCKS_PER_SEC / 1000));
        frameRate_->Frame(clock_.TickCount(), cpuMs);
        overlays_.FrameRateText = frameRate_->Text();
    }
    CollectBitmaps();
    Canvas canvas(ScreenBitmap(0), text_);
    const std::optional<std::uint32_t> brush = ColorToPixel(ScreenBitmap(0).State().BrushColor);
    if (tracking_ && brush && !ScreenBitmap(0).Empty()) {
        DrawChanges(canvas, run);
    } else {
        // A scene without a brush keeps what earlier frames drew beneath
        // this one's: only a whole frame is right then.
        FillScene(canvas);
        DrawScene(canvas, run);
        damage_.MarkAll();
        pendingAll_ = true;
        frameRecorded_ = false;
    }
    AdvanceScroll(run);
    UpdatePieces();
}

namespace {

// Feeds `sink` the words that tell what the bitmaps draw: each one's
// address, and its size, transparency and pixels.
template <typename Sink>
void DescribeBitmaps(const CreatureBitmaps& bitmaps, Sink&& sink) {
    auto add = [&sink](const Bitmap* b) {
        const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(b));
        if (b == nullptr) {
            const std::uint32_t head[2] = {0, 0};
            sink(head, 2);
            return;
        }
        const std::uint32_t head[5] = {static_cast<std::uint32_t>(address), static_cast<std::uint32_t>(address >> 32),
                                       static_cast<std::uint32_t>(b->Width()), static_cast<std::uint32_t>(b->Height()),
                                       b->Transparent() ? 1u : 0u};
        sink(head, 5);
        for (int y = 0; y < b->Height(); ++y) sink(b->Row(y), static_cast<std::size_t>(b->Width()));
    };
    for (const Bitmap* b : bitmaps.Pictures) add(b);
    for (const Bitmap* b : bitmaps.CellPictures) add(b);
    for (const Bitmap* b : bitmaps.SexMarks) add(b);
    for (const Bitmap* b : bitmaps.ActivityMarks) add(b);
}

}  // namespace

bool SceneRenderer::BitmapsChanged() {
    // Read against the copy kept from the last frame, which is written anew
    // only when they differ (new colours or pictures): a frame reads the
    // pixels twice instead of also writing them.
    std::vector<std::uint32_t>& kept = lastBitmapPixels_;
    std::size_t at = 0;
    bool same = true;
    DescribeBitmaps(bitmaps_, [&](const std::uint32_t* words, std::size_t count) {
        if (same)
            same = count <= kept.size() - at &&
                   std::equal(words, words + count, kept.begin() + static_cast<std::ptrdiff_t>(at));
        at += count;
    });
    if (same && at == kept.size()) return false;
    kept.clear();
    DescribeBitmaps(bitmaps_, [&kept](const std::uint32_t* words, std::size_t count) {
        kept.insert(kept.end(), words, words + count);
    });
    return true;
}

void SceneRenderer::DrawChanges(Canvas& canvas, SaverRun& run) {
    const std::uint32_t brush = *ColorToPixel(canvas.State().BrushColor);
    // Recorded copies refer to these bitmaps: new pixels in them change
    // every place they were drawn.
    if (BitmapsChanged() || lastBrush_ != brush) damage_.MarkAll();
    lastBrush_ = brush;

    canvas.RecordInto(&damage_.BeginFrame());
    DrawScene(canvas, run);
    canvas.RecordInto(nullptr);
    const std::vector<Rect>& dirty = damage_.FinishFrame();
    frameRecorded_ = damage_.Occupancy(occupancy_);
    const std::vector<DrawOp>& ops = damage_.Ops();
    if (damage_.AllDirty()) {
        FillScene(canvas);
        for (const DrawOp& op : ops) canvas.Replay(op);
        pendingAll_ = true;
        return;
    }
    for (const Rect& rect : dirty) {
        canvas.SetClip(rect);
        damage_.OpsMeeting(rect, opIndexes_);
        // The last operation that paints all of the rectangle by itself (a
        // cell's picture) hides the background and whatever came before.
        std::size_t first = opIndexes_.size();
        while (first > 0) {
            const DrawOp& op = ops[opIndexes_[first - 1]];
            // The box first: it is cheaper than the opaque box within it.
            if (Contains(op.Box, rect) && Contains(canvas.OpaqueBox(op), rect)) break;
            --first;
        }
        if (first == 0) {
            FillUncovered(canvas, rect);
        } else {
            --first;
        }
        for (std::size_t k = first; k < opIndexes_.size(); ++k) canvas.Replay(ops[opIndexes_[k]]);
    }
    canvas.ClearClip();
    if (!pendingAll_) {
        // Frames that were not presented add up; past a few thousand
        // rectangles one copy of everything is cheaper.
        pending_.insert(pending_.end(), dirty.begin(), dirty.end());
        if (pending_.size() > 4096) pendingAll_ = true;
    }
}

void SceneRenderer::FillUncovered(Canvas& canvas, const Rect& rect) const {
    const std::vector<DrawOp>& ops = damage_.Ops();
    const int size = SceneDamage::TileSize;
    const int c0 = rect.Left / size, c1 = (rect.Right + size - 1) / size;
    const int r0 = rect.Top / size, r1 = (rect.Bottom + size - 1) / size;
    for (int row = r0; row < r1; ++row) {
        const int top = std::max(rect.Top, row * size), bottom = std::min(rect.Bottom, (row + 1) * size);
        // Tiles that need the background are filled in runs along the row.
        int runLeft = -1;
        for (int column = c0; column <= c1; ++column) {
            const int left = column < c1 ? std::max(rect.Left, column * size) : rect.Right;
            bool covered = true;
            if (column < c1) {
                const Rect part{left, top, std::min(rect.Right, (column + 1) * size), bottom};
                covered = false;
                for (const std::uint32_t i : damage_.TileOps(column, row)) {
                    const DrawOp& op = ops[i];
                    if (Contains(op.Box, part) && Contains(canvas.OpaqueBox(op), part)) {
                        covered = true;
                        break;
                    }
                }
            }
            if (!covered && runLeft < 0) runLeft = left;
            if (covered && runLeft >= 0) {
                canvas.FillRect({runLeft, top, left, bottom});
                runLeft = -1;
            }
        }
    }
}

void SceneRenderer::UpdatePieces() {
    pieces_.clear();
    const tSaverOptions& o = settings_.SaverOptions;
    auto addPairs = [this](const auto& pairs) {
        for (const ScrollPair& p : pairs) {
            if (p.Dest.Right <= p.Dest.Left || p.Dest.Bottom <= p.Dest.Top) continue;
            pieces_.push_back({p.Dest, p.Dest.Left - p.Source.Left, p.Dest.Top - p.Source.Top});
        }
    };
    if (running_ && o.HorizScroll && o.VertScroll) {
        // Horizontally into the scroll buffer, then vertically out of it:
        // each vertical pair's source meets each horizontal pair's
        // destination in one piece.
        for (const ScrollPair& v : scroll_.Vertical) {
            for (const ScrollPair& h : scroll_.Horizontal) {
                const Rect middle{std::max(v.Source.Left, h.Dest.Left), std::max(v.Source.Top, h.Dest.Top),
                                  std::min(v.Source.Right, h.Dest.Right), std::min(v.Source.Bottom, h.Dest.Bottom)};
                if (middle.Right <= middle.Left || middle.Bottom <= middle.Top) continue;
                const int vx = v.Dest.Left - v.Source.Left, vy = v.Dest.Top - v.Source.Top;
                pieces_.push_back({{middle.Left + vx, middle.Top + vy, middle.Right + vx, middle.Bottom + vy},
                                   vx + h.Dest.Left - h.Source.Left,
                                   vy + h.Dest.Top - h.Source.Top});
            }
        }
    } else if (running_ && o.HorizScroll) {
        addPairs(scroll_.Horizontal);
    } else if (running_ && o.VertScroll) {
        addPairs(scroll_.Vertical);
    } else {
        pieces_.push_back({layout_.SceneRect, 0, 0});
    }
}

SceneRenderer::TargetId SceneRenderer::IdOf(const Bitmap& b) {
    return {b.Empty() ? nullptr : b.Row(0), b.Width(), b.Height(), b.Stride()};
}

void SceneRenderer::PlanPieces(int width, int height, const Rect* area, std::vector<SceneBlit>& blits) {
    for (const Piece& p : pieces_) {
        Rect r = p.Dest;
        if (area != nullptr) {
            r = {std::max(r.Left, area->Left + p.Dx), std::max(r.Top, area->Top + p.Dy),
                 std::min(r.Right, area->Right + p.Dx), std::min(r.Bottom, area->Bottom + p.Dy)};
        }
        r = {std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, width), std::min(r.Bottom, height)};
        if (r.Right <= r.Left || r.Bottom <= r.Top) continue;
        blits.push_back({r, p.Dx, p.Dy});
    }
}

void SceneRenderer::PlanTargetArea(int width, int height, const Rect& area, std::vector<SceneBlit>& blits) {
    for (const Piece& p : pieces_) {
        const Rect r{std::max({p.Dest.Left, area.Left, 0}), std::max({p.Dest.Top, area.Top, 0}),
                     std::min({p.Dest.Right, area.Right, width}), std::min({p.Dest.Bottom, area.Bottom, height})};
        if (r.Right <= r.Left || r.Bottom <= r.Top) continue;
        blits.push_back({r, p.Dx, p.Dy});
    }
}

void SceneRenderer::MarkShown(const std::vector<std::uint8_t>& occupancy, const std::vector<Piece>& pieces) {
    const int columns = damage_.Columns();
    const int size = SceneDamage::TileSize;
    if (columns <= 0) return;
    const std::uint8_t* const first = occupancy.data();
    for (std::size_t rowStart = 0; rowStart < occupancy.size(); rowStart += static_cast<std::size_t>(columns)) {
        const std::uint8_t* const end = first + rowStart + static_cast<std::size_t>(columns);
        const int row = static_cast<int>(rowStart / static_cast<std::size_t>(columns));
        // Each run of occupied tiles along the row is marked as one box.
        for (const std::uint8_t* run = FindByte(first + rowStart, end, 1); run != end;) {
            const std::uint8_t* const runEnd = FindByte(run, end, 0);
            const int c0 = static_cast<int>(run - first - static_cast<std::ptrdiff_t>(rowStart));
            const int c1 = static_cast<int>(runEnd - first - static_cast<std::ptrdiff_t>(rowStart));
            const Rect box{c0 * size, row * size, std::min(c1 * size, layout_.SceneWidth),
                           std::min((row + 1) * size, layout_.SceneHeight)};
            for (const Piece& p : pieces) {
                targetTiles_.Mark({std::max(box.Left + p.Dx, p.Dest.Left), std::max(box.Top + p.Dy, p.Dest.Top),
                                   std::min(box.Right + p.Dx, p.Dest.Right),
                                   std::min(box.Bottom + p.Dy, p.Dest.Bottom)});
            }
            run = FindByte(runEnd, end, 1);
        }
    }
}

bool SceneRenderer::PlanMoved(int width, int height, std::vector<SceneBlit>& blits) {
    // A target pixel changes only if the scene pixel it showed or the one it
    // shows now lies in a tile that holds drawing; elsewhere both are the
    // brush. The brush and the pictures are the same, or all would be pending.
    const auto tiles = static_cast<std::size_t>(damage_.Columns()) * static_cast<std::size_t>(damage_.Rows());
    if (!frameRecorded_ || !presentedOccupancyKnown_ || occupancy_.size() != tiles ||
        presentedOccupancy_.size() != tiles)
        return false;
    // Eight-pixel tiles keep what is copied close to the drawing it covers.
    constexpr int TargetTile = 8;
    targetTiles_.Reset(width, height, TargetTile);
    MarkShown(presentedOccupancy_, presentedPieces_);
    MarkShown(occupancy_, pieces_);
    targetTiles_.Merge(targetRects_);
    for (const Rect& r : targetRects_) PlanTargetArea(width, height, r, blits);
    return true;
}

bool SceneRenderer::PlanChanges(int width, int height, bool targetHolds, std::vector<SceneBlit>& blits) {
    blits.clear();
    bool whole = !tracking_ || pendingAll_ || !targetHolds;
    if (!whole && pieces_ != presentedPieces_) {
        whole = !PlanMoved(width, height, blits);
        if (whole) blits.clear();
    }
    if (whole) {
        PlanPieces(width, height, nullptr, blits);
    } else if (pieces_ == presentedPieces_) {
        for (const Rect& r : pending_) PlanPieces(width, height, &r, blits);
    }
    return whole;
}

void SceneRenderer::FinishPresent(bool recorded) {
    pending_.clear();
    pendingAll_ = false;
    presentedPieces_ = pieces_;
    presentedOccupancyKnown_ = recorded;
    if (presentedOccupancyKnown_) presentedOccupancy_ = occupancy_;
}

void SceneRenderer::PlanPresent(int width, int height, bool holdsLastFrame, std::vector<SceneBlit>& blits) {
    presented_.clear();
    blits.clear();
    if (preview_) return;
    PlanChanges(width, height, holdsLastFrame, blits);
    for (const SceneBlit& b : blits) presented_.push_back(b.Dest);
    FinishPresent(tracking_ && frameRecorded_);
    // No bitmap holds this frame now.
    presentedTarget_ = {};
}

void SceneRenderer::PresentTo(Bitmap* window, bool holdsLastFrame) {
    presented_.clear();
    Bitmap* target = preview_ ? &ScreenBitmap(2) : window;
    if (target == nullptr) return;
    // The preview buffer is the renderer's own: it holds the last frame
    // unless a layout made it anew (and then everything is pending).
    const bool targetHolds = preview_ || (holdsLastFrame && IdOf(*target) == presentedTarget_);
    std::vector<Rect>& written = preview_ ? previewWritten_ : presented_;
    written.clear();
    bool whole = true;
    if (!tracking_) {
        BlitShifted(*target);
        written.push_back({0, 0, target->Width(), target->Height()});
    } else {
        whole = PlanChanges(target->Width(), target->Height(), targetHolds, blits_);
        const Bitmap& scene = ScreenBitmap(0);
        Canvas out(*target);
        for (const SceneBlit& b : blits_) {
            const Rect& r = b.Dest;
            out.CopyAt(r.Left, r.Top, scene, {r.Left - b.Dx, r.Top - b.Dy, r.Right - b.Dx, r.Bottom - b.Dy});
            written.push_back(r);
        }
    }
    FinishPresent(tracking_ && frameRecorded_);
    presentedTarget_ = IdOf(*target);
    if (!preview_ || window == nullptr) return;
    // The preview buffer scaled into the host's window: a changed buffer
    // pixel reaches the window pixels whose centres map into it, at most a
    // window pixel past its scaled edges either way.
    const Rect all{0, 0, window->Width(), window->Height()};
    const bool windowWhole = whole || !holdsLastFrame || IdOf(*window) != presentedWindow_;
    presentedWindow_ = IdOf(*window);
    Canvas out(*window);
    if (windowWhole) {
        out.CopyRect(all, *target, layout_.SceneRect);
        presented_.push_back(all);
        return;
    }
    const long long sw = std::max(layout_.SceneWidth, 1), sh = std::max(layout_.SceneHeight, 1);
    for (const Rect& r : previewWritten_) {
        const Rect w{static_cast<int>(std::max(0LL, r.Left * all.Right / sw - 1)),
                     static_cast<int>(std::max(0LL, r.Top * all.Bottom / sh - 1)),
                     static_cast<int>(std::min<long long>(all.Right, (r.Right * all.Right + sw - 1) / sw + 1)),
                     static_cast<int>(std::min<long long>(all.Bottom, (r.Bottom * all.Bottom + sh - 1) / sh + 1))};
        if (w.Right <= w.Left || w.Bottom <= w.Top) continue;
        out.SetClip(w);
        out.CopyRect(all, *target, layout_.SceneRect);
        presented_.push_back(w);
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
    BlitShifted(target);
}

void SceneRenderer::BlitShifted(Bitmap& target) {
    const Bitmap& scene = ScreenBitmap(0);
    const tSaverOptions& o = settings_.SaverOptions;
    Canvas out(target);
    auto copyPairs = [](Canvas& to, const Bitmap& from, const auto& pairs) {
        for (const ScrollPair& p : pairs) to.CopyRect(p.Dest, from, p.Source);
    };
    if (running_ && o.HorizScroll && o.VertScroll) {
        Bitmap& buffer = ScreenBitmap(1);
        if (buffer.Width() != scene.Width() || buffer.Height() != scene.Height())
            buffer.SetSize(scene.Width(), scene.Height(), pages_);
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
