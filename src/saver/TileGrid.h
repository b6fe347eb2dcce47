#pragma once

#include <cstdint>
#include <vector>

#include "gfx/Rect.h"

namespace tavones {

// Marks on square tiles laid over an area, read back as rectangles: the
// changed parts of a frame, gathered cheaply and handed on in few pieces.
class TileGrid {
public:
    // An area of this size in tiles of `tileSize` pixels, none marked.
    void Reset(int width, int height, int tileSize);
    void Clear();

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    void MarkTile(int column, int row) { marks_[static_cast<std::size_t>(row * columns_ + column)] = 1; }
    // Every tile `r` touches, within the area.
    void Mark(const Rect& r);
    // Per tile, row by row: 1 where marked, else 0.
    const std::vector<std::uint8_t>& Marks() const { return marks_; }

    // The marked tiles as disjoint rectangles within the area: runs along
    // each row, a run exactly below one of the row above extending it.
    void Merge(std::vector<Rect>& out) const;

private:
    int width_ = 0;
    int height_ = 0;
    int tileSize_ = 1;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint8_t> marks_;
};

}  // namespace tavones
