#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sim/TEvoCreature.h"

namespace tavones {

// Where the creatures of each cell lie in the population's sorted list.
// Built by a counting sort over the occupied extent: the creatures of cell
// (x, y) are the list's slots Start(k) up to Start(k + 1) exclusive, with
// k = (x - left) * rows + (y - top). Column by column the cells lie next to
// each other, so a rectangle's part of one column is one run of the list.
class CellIndex {
public:
    // Beyond this many cells in the occupied extent there is no index (the
    // list is then sorted by merging and walked from FindX); real screens
    // stay far below it.
    static constexpr std::int64_t MaxCells = std::int64_t{1} << 22;

    // Starts an index over the extent [minX..maxX] x [minY..maxY] and counts
    // the cells of `positions` (one entry per creature, with X and Y).
    // False, and no index, when the extent is too large. Allocates nothing
    // once grown.
    template <typename Positions>
    bool Count(const Positions& positions, int minX, int maxX, int minY, int maxY) {
        valid_ = false;
        const std::int64_t cols = static_cast<std::int64_t>(maxX) - minX + 1;
        const std::int64_t rows = static_cast<std::int64_t>(maxY) - minY + 1;
        if (cols * rows > MaxCells) return false;
        const auto cells = static_cast<std::size_t>(cols * rows);
        left_ = minX;
        top_ = minY;
        cols_ = static_cast<int>(cols);
        rows_ = static_cast<int>(rows);
        start_.assign(cells + 1, 0);
        for (const auto& p : positions) ++start_[Key(p.X, p.Y) + 1];
        for (std::size_t k = 1; k <= cells; ++k) start_[k] += start_[k - 1];
        return true;
    }

    // The list slot of the next creature of cell (x, y), in the order the
    // creatures are placed: the counting sort is stable.
    std::uint32_t Place(int x, int y) { return start_[Key(x, y)]++; }

    // After every creature was placed: each start was advanced to its
    // cell's end; shift back and make the index usable.
    void Finish() {
        for (std::size_t k = start_.size() - 1; k >= 1; --k) start_[k] = start_[k - 1];
        start_[0] = 0;
        valid_ = true;
    }

    void Clear() { valid_ = false; }
    bool Valid() const { return valid_; }

    // The part of `rect` inside the extent; empty (Left > Right or Top >
    // Bottom) when there is none.
    CellRect Clip(const CellRect& rect) const {
        return {std::max(rect.Left, left_), std::max(rect.Top, top_), std::min(rect.Right, left_ + cols_ - 1),
                std::min(rect.Bottom, top_ + rows_ - 1)};
    }

    // Where the creatures of each cell start: the cell (x, y) of the extent
    // starts at Starts()[ColumnBase(x) + (y - Top())] and ends where the
    // next one starts. Column x + 1's base is ColumnStep() further.
    const std::uint32_t* Starts() const { return start_.data(); }
    std::size_t ColumnBase(int x) const { return static_cast<std::size_t>(x - left_) * ColumnStep(); }
    std::size_t ColumnStep() const { return static_cast<std::size_t>(rows_); }
    int Top() const { return top_; }

private:
    std::size_t Key(int x, int y) const {
        return static_cast<std::size_t>(x - left_) * static_cast<std::size_t>(rows_) +
               static_cast<std::size_t>(y - top_);
    }

    std::vector<std::uint32_t> start_;
    int left_ = 0;
    int top_ = 0;
    int cols_ = 0;
    int rows_ = 0;
    bool valid_ = false;
};

}  // namespace tavones
