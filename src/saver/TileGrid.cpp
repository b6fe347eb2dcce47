/*
 * Keeps one byte per square tile over an area and turns the marked tiles back into rectangles.
 * Reset sizes and clears the grid, Mark sets bytes, and Merge reads them row by row, joining
 * vertically aligned runs into taller rectangles.
 */
#include "saver/TileGrid.h"

#include <algorithm>

#include "util/FindByte.h"

namespace tavones {

void TileGrid::Reset(int width, int height, int tileSize) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // A tile size below 1 is raised to 1 so the divisions are defined. Counts round up so a
    // partial tile still counts: width 100 with 32-pixel tiles gives 4 columns, the last covering
    // 96..100.
    tileSize_ = std::max(tileSize, 1);
    columns_ = (width_ + tileSize_ - 1) / tileSize_;
    rows_ = (height_ + tileSize_ - 1) / tileSize_;
    marks_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
}

void TileGrid::Clear() { std::fill(marks_.begin(), marks_.end(), std::uint8_t{0}); }

void TileGrid::Mark(const Rect& r) {
    const int left = std::max(r.Left, 0), top = std::max(r.Top, 0);
    const int right = std::min(r.Right, width_), bottom = std::min(r.Bottom, height_);
    if (right <= left || bottom <= top) return;
    // Left and top round down, right and bottom round up, so a partly covered tile is marked. For
    // example, Left 40 and Right 70 with 32-pixel tiles gives columns 1 and 2.
    const int c0 = left / tileSize_, c1 = (right + tileSize_ - 1) / tileSize_;
    const int r0 = top / tileSize_, r1 = (bottom + tileSize_ - 1) / tileSize_;
    for (int row = r0; row < r1; ++row) {
        std::uint8_t* line = marks_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_);
        std::fill(line + c0, line + c1, std::uint8_t{1});
    }
}

void TileGrid::Merge(std::vector<Rect>& out) const {
    out.clear();
    struct Run {
        int C0, C1;
        std::size_t RectIndex;
    };
    std::vector<Run> above, here;
    for (int r = 0; r < rows_; ++r) {
        here.clear();
        std::size_t a = 0;
        const std::uint8_t* row = marks_.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_);
        const std::uint8_t* const end = row + columns_;
        for (int c = 0; c < columns_;) {
            c = static_cast<int>(FindByte(row + c, end, 1) - row);
            if (c == columns_) break;
            const int c0 = c;
            c = static_cast<int>(FindByte(row + c, end, 0) - row);
            while (a < above.size() && above[a].C0 < c0) ++a;
            const int bottom = std::min((r + 1) * tileSize_, height_);
            // Only a run with exactly the same columns extends a rectangle; any other overlap
            // starts a new one, which keeps the rectangles disjoint.
            if (a < above.size() && above[a].C0 == c0 && above[a].C1 == c) {
                out[above[a].RectIndex].Bottom = bottom;
                here.push_back({c0, c, above[a].RectIndex});
            } else {
                // Right and bottom are clipped to the area, since the last tiles may reach past
                // it.
                out.push_back({c0 * tileSize_, r * tileSize_, std::min(c * tileSize_, width_), bottom});
                here.push_back({c0, c, out.size() - 1});
            }
        }
        std::swap(above, here);
    }
}

}  // namespace tavones
