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

    // Calls run(begin, end) for the creatures inside `rect`: one run of
    // list slots [begin, end) per column, columns in ascending X (the list
    // order).
    template <typename Run>
    void ForEachRunInRect(const CellRect& rect, Run&& run) const {
        const int x0 = std::max(rect.Left, left_);
        const int x1 = std::min(rect.Right, left_ + cols_ - 1);
        const int y0 = std::max(rect.Top, top_);
        const int y1 = std::min(rect.Bottom, top_ + rows_ - 1);
        if (x0 > x1 || y0 > y1) return;
        for (int x = x0; x <= x1; ++x) {
            const std::size_t base = static_cast<std::size_t>(x - left_) * static_cast<std::size_t>(rows_);
            const std::uint32_t begin = start_[base + static_cast<std::size_t>(y0 - top_)];
            const std::uint32_t end = start_[base + static_cast<std::size_t>(y1 - top_) + 1];
            if (begin < end) run(begin, end);
        }
    }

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
