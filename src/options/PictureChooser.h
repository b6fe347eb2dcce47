#pragma once

#include <string_view>
#include <vector>

#include "options/PictureCell.h"
#include "store/Settings.h"

namespace tavones {

class PictureCanvas;
class PictureChooserView;

// The "Bitmaps" window's rules: which pictures other species use, the grid
// walk shared by painting and clicking, and the choice. Colours are read
// from the saver options each time it paints.
class PictureChooser {
public:
    static constexpr int CellSize = 32;
    static constexpr int LeftMargin = 5;
    static constexpr int TopMargin = 10;
    static constexpr int HorizontalGap = 15;
    static constexpr int VerticalGap = 2;
    static constexpr int FramePenWidth = 6;
    // The window's designed client size and its button panel's height.
    static constexpr int ClientWidth = 465;
    static constexpr int ClientHeight = 295;
    static constexpr int ButtonPanelHeight = 35;
    // What a picture another species uses shows instead.
    static constexpr std::string_view UsedLabel = "Used";

    // `pictureChoice` is the shown species' picture, framed at the start.
    PictureChooser(const Settings& settings, int pictureCount, int pictureChoice);

    int PictureChoice() const { return pictureChoice_; }
    int MarkedLeft() const { return markedLeft_; }
    int MarkedTop() const { return markedTop_; }

    // The width of UsedLabel in the window's font, in pixels. A label wider
    // than a cell widens every column, so that labels keep the gap between
    // cells apart whatever the text size (large fonts, high DPI).
    void SetLabelWidth(int width) { labelWidth_ = width; }
    // From one column's left edge to the next one's.
    int ColumnPitch() const;

    // Rebuilds the list of pictures other species use: every species'
    // BitmapIndex except the current choice.
    void CollectUsedPictures();
    // Position of `picture` in that list, or -1 when it is free.
    int UsedPictureIndex(int picture) const;

    // Every picture's cell, in index order, for a client `clientWidth` wide.
    std::vector<PictureCell> GridCells(int clientWidth) const;

    // The height a client `clientWidth` wide needs to show every picture,
    // with the top margin below the last row as well.
    int GridHeight(int clientWidth) const;

    // Paints the whole grid over (0, 0, width, height).
    void DrawPictures(PictureCanvas& canvas, int width, int height);

    // A click at client point (x, y): a free picture whose cell interior
    // holds the point becomes the choice; a used one only beeps.
    void PictureMouseUp(int x, int y, int clientWidth, PictureChooserView& view);

private:
    const Settings& settings_;
    int pictureCount_;
    int pictureChoice_;
    int markedLeft_ = -1;
    int markedTop_ = -1;
    int labelWidth_ = 0;
    std::vector<int> usedPictures_;
};

}  // namespace tavones
