#include "options/PictureChooser.h"

#include <algorithm>

#include "options/PictureCanvas.h"
#include "options/PictureChooserView.h"

namespace tavones {

PictureChooser::PictureChooser(const Settings& settings, int pictureCount, int pictureChoice)
    : settings_(settings), pictureCount_(std::max(pictureCount, 0)), pictureChoice_(pictureChoice) {
    CollectUsedPictures();
}

void PictureChooser::CollectUsedPictures() {
    usedPictures_.clear();
    for (const tCreatureProperties& species : settings_.CreatureProperties) {
        if (species.BitmapIndex != pictureChoice_) usedPictures_.push_back(species.BitmapIndex);
    }
}

int PictureChooser::UsedPictureIndex(int picture) const {
    const auto at = std::find(usedPictures_.begin(), usedPictures_.end(), picture);
    return at == usedPictures_.end() ? -1 : static_cast<int>(at - usedPictures_.begin());
}

int PictureChooser::ColumnPitch() const { return std::max(CellSize, labelWidth_) + HorizontalGap; }

std::vector<PictureCell> PictureChooser::GridCells(int clientWidth) const {
    std::vector<PictureCell> cells;
    cells.reserve(static_cast<std::size_t>(pictureCount_));
    const int pitch = ColumnPitch();
    int left = LeftMargin;
    int top = TopMargin;
    for (int i = 0; i < pictureCount_; ++i) {
        cells.push_back({i, left, top});
        left += pitch;
        // A cell may stick out past the right edge by up to 17 pixels.
        if (left + HorizontalGap > clientWidth) {
            left = LeftMargin;
            top += CellSize + VerticalGap;
        }
    }
    return cells;
}

int PictureChooser::GridHeight(int clientWidth) const {
    const std::vector<PictureCell> cells = GridCells(clientWidth);
    return (cells.empty() ? 0 : cells.back().Top + CellSize) + TopMargin;
}

void PictureChooser::DrawPictures(PictureCanvas& canvas, int width, int height) {
    const tSaverOptions& options = settings_.SaverOptions;
    canvas.FillRect(0, 0, width, height, options.BackgroundColor);
    for (const PictureCell& cell : GridCells(width)) {
        const int right = cell.Left + CellSize;
        const int bottom = cell.Top + CellSize;
        if (cell.Picture == pictureChoice_) {
            canvas.FrameRect(cell.Left - 1, cell.Top - 1, cell.Left + 33, cell.Top + 33, FramePenWidth,
                             options.LineColor, options.BackgroundColor);
            canvas.DrawPicture(cell.Picture, cell.Left, cell.Top, right, bottom, false);
            markedLeft_ = cell.Left;
            markedTop_ = cell.Top;
        } else if (UsedPictureIndex(cell.Picture) == -1) {
            canvas.DrawPicture(cell.Picture, cell.Left, cell.Top, right, bottom, true);
        } else {
            canvas.DrawText(cell.Left, cell.Top + 2, UsedLabel, options.TextColor, options.BackgroundColor);
        }
    }
}

void PictureChooser::PictureMouseUp(int x, int y, int clientWidth, PictureChooserView& view) {
    for (const PictureCell& cell : GridCells(clientWidth)) {
        // Strict on all four sides: a click on a cell's edge hits nothing.
        if (!(cell.Left < x && x < cell.Left + CellSize && cell.Top < y && y < cell.Top + CellSize)) continue;
        if (UsedPictureIndex(cell.Picture) != -1) {
            view.Beep();
            return;
        }
        markedLeft_ = cell.Left;
        markedTop_ = cell.Top;
        pictureChoice_ = cell.Picture;
        view.Repaint();
        return;
    }
}

}  // namespace tavones
