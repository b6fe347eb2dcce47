#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gfx/DrawOp.h"
#include "gfx/Rect.h"
#include "saver/TileGrid.h"

namespace tavones {

class TextRenderer;

// What one frame of the scene changes against the frame before it. Each
// frame's drawing is recorded (DrawOp) and sorted into square tiles by the
// boxes of pixels the operations may change. A tile's pixels follow from the
// background and from the operations that reach it, in order: a tile whose
// list equals the last frame's holds the same pixels, and every other tile
// is redrawn, within the boxes of the operations that differ where its list
// has the same length as before (a changed number leaves the rest of its
// tile alone), else within the boxes of both lists. Whole dirty tiles are
// merged into rectangles.
class SceneDamage {
public:
    static constexpr int TileSize = 16;

    // A scene of this size; the next frame is dirty everywhere.
    void Reset(int width, int height);
    // The renderer the frames' text is drawn with (may be null): a text that
    // changed at its place is dirty only where its glyphs differ.
    void SetText(TextRenderer* text) { text_ = text; }
    // The next frame is dirty everywhere (new colours, pictures, a buffer
    // whose pixels are unknown).
    void MarkAll() { all_ = true; }

    // Starts a frame: the list to record its drawing into, empty.
    std::vector<DrawOp>& BeginFrame();
    // Compares the recorded frame with the last one and gives the
    // rectangles to redraw, in scene coordinates, disjoint; AllDirty() tells
    // when they are the whole scene. The frame becomes the last one.
    const std::vector<Rect>& FinishFrame();
    bool AllDirty() const { return allDirty_; }

    // The frame's operations (after FinishFrame) and the indexes of those
    // whose boxes meet `rect`, in drawing order.
    const std::vector<DrawOp>& Ops() const { return frames_[current_].Ops; }
    void OpsMeeting(const Rect& rect, std::vector<std::uint32_t>& out);
    // The indexes of the frame's operations whose boxes meet tile (column,
    // row), in drawing order (after FinishFrame).
    std::span<const std::uint32_t> TileOps(int column, int row) const;

    // Per tile, row by row, of the frame (after FinishFrame): 1 where an
    // operation reaches it, 0 where the tile is background only. False, and
    // nothing known, when the frame was not recorded.
    bool Occupancy(std::vector<std::uint8_t>& out) const;
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }

private:
    struct Frame {
        std::vector<DrawOp> Ops;
        // Tile t's operations are Entries[Start[t]] .. Entries[Start[t + 1]].
        std::vector<std::uint32_t> Start;
        std::vector<std::uint32_t> Entries;
    };
    // The tile columns and rows a box covers, clipped to the scene.
    void TileRange(const Rect& box, int& x0, int& y0, int& x1, int& y1) const;
    void Index(Frame& frame);
    // A tile's pixels, clipped to the scene.
    Rect TileRect(int column, int row) const;
    // The part of a tile whose pixels may differ from the last frame's:
    // empty when its lists are equal, else the boxes of the operations that
    // differ, or of all of both lists when they differ in length.
    // `whole` is the tile's rectangle.
    Rect TileChange(int tile, const Rect& whole);
    // Pairs each operation of this frame with an equal one of the last
    // (match_). Both lists mostly run in the same order, so they are read
    // side by side, each operation once and in memory order; where they part
    // (a birth, a death) the last frame's operation drawn at the same place
    // is looked up.
    void MatchOps();
    // Marks in suspects_ the tiles whose lists may differ from the last
    // frame's: those reached by an operation of either frame that is not
    // paired with an equal one of the other in drawing order. Every other
    // tile's lists are the same pairs in the same order.
    void MarkSuspects();
    // The box where this frame's `now` may differ from the last frame's
    // `last`, at the same place in a tile's list.
    Rect ChangedBox(const DrawOp& now, const DrawOp& last) const;

    TextRenderer* text_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    bool all_ = true;
    bool allDirty_ = true;
    Frame frames_[2];
    int current_ = 0;
    TileGrid dirty_;
    std::vector<Rect> rects_;
    std::vector<Rect> parts_;  // dirty parts of tiles, joined along rows
    TileGrid suspects_;
    std::vector<std::uint8_t> paired_;   // per operation of the last frame
    std::vector<std::uint32_t> match_;  // per operation: 1 + the index of an equal one of the last frame, or 0
    // Per operation of this frame: its changed box against the last frame's
    // operation (1 + index in changedFor_, 0 when none yet), kept for the
    // frame, since an operation meets several tiles.
    std::vector<std::uint32_t> changedFor_;
    std::vector<Rect> changedBoxes_;
    // The last frame's operations by place (open addressing); a slot's key
    // and operation side by side, so a probe reads one cache line.
    struct Place {
        std::uint64_t Key = 0;
        std::uint32_t Op = 0;  // 1 + index, or 0 when the slot is free
    };
    std::vector<Place> places_;
    std::vector<std::uint32_t> seen_;  // per operation: the last query that listed it
    std::uint32_t query_ = 0;
};

}  // namespace tavones
