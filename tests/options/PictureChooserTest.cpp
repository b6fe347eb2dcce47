#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/PictureCanvas.h"
#include "options/PictureChooser.h"
#include "options/PictureChooserView.h"
#include "store/Defaults.h"

namespace tavones {
namespace {

// Records what was painted into each cell.
struct RecordingCanvas : PictureCanvas {
    std::vector<std::string> log;
    std::vector<int> opaque, transparent;
    std::vector<PictureCell> drawn;  // every picture where it was drawn
    std::vector<std::pair<int, int>> texts;
    int usedTexts = 0;
    void FillRect(int l, int t, int r, int b, TColor c) override {
        log.push_back("fill " + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," +
                      std::to_string(b) + " " + std::to_string(c));
    }
    void FrameRect(int l, int t, int r, int b, int pen, TColor penColor, TColor fill) override {
        log.push_back("frame " + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," +
                      std::to_string(b) + " pen " + std::to_string(pen) + " " + std::to_string(penColor) + " on " +
                      std::to_string(fill));
    }
    void DrawPicture(int index, int left, int top, int, int, bool isTransparent) override {
        (isTransparent ? transparent : opaque).push_back(index);
        drawn.push_back({index, left, top});
    }
    void DrawText(int x, int y, std::string_view text, TColor color, TColor) override {
        ++usedTexts;
        texts.emplace_back(x, y);
        log.push_back(std::string(text) + " at " + std::to_string(x) + "," + std::to_string(y) + " " +
                      std::to_string(color));
    }
};

struct RecordingWindow : PictureChooserView {
    int beeps = 0, repaints = 0;
    void Beep() override { ++beeps; }
    void Repaint() override { ++repaints; }
};

class PictureChooserTest : public ::testing::Test {
protected:
    Settings settings;
    RecordingWindow window;
    void SetUp() override { RestoreDefaults(settings); }
    // The middle of the cell of `picture` in a grid `width` wide.
    static std::pair<int, int> Middle(const PictureChooser& chooser, int picture, int width) {
        const PictureCell cell = chooser.GridCells(width)[static_cast<std::size_t>(picture)];
        return {cell.Left + 16, cell.Top + 16};
    }
};

TEST_F(PictureChooserTest, DefaultSpeciesShowElevenUsedPicturesAndFrameTheirOwn) {
    for (int shown : {0, 10}) {
        PictureChooser chooser(settings, 65, settings.CreatureProperties[static_cast<std::size_t>(shown)].BitmapIndex);
        RecordingCanvas canvas;
        chooser.DrawPictures(canvas, PictureChooser::ClientWidth, PictureChooser::ClientHeight);
        EXPECT_EQ(canvas.usedTexts, 11) << shown;
        ASSERT_EQ(canvas.opaque.size(), 1u);
        EXPECT_EQ(canvas.opaque[0], settings.CreatureProperties[static_cast<std::size_t>(shown)].BitmapIndex);
        EXPECT_EQ(canvas.transparent.size(), 65u - 12u);
    }
    // Colours come from the saver options as they stand.
    settings.SaverOptions.LineColor = clRed;
    PictureChooser chooser(settings, 65, 0);
    RecordingCanvas canvas;
    chooser.DrawPictures(canvas, 465, 295);
    EXPECT_EQ(canvas.log[0], "fill 0,0,465,295 0");
    EXPECT_EQ(canvas.log[1], "frame 4,9,38,43 pen 6 255 on 0");
    EXPECT_EQ(canvas.log[2], "Used at 52,12 16776960");
    EXPECT_EQ(chooser.MarkedLeft(), 5);
    EXPECT_EQ(chooser.MarkedTop(), 10);
}

TEST_F(PictureChooserTest, SpeciesSharingTheShownPictureAreNotUsed) {
    settings.CreatureProperties[3].BitmapIndex = 0;  // Thistle shares Ogre's picture
    PictureChooser chooser(settings, 65, 0);
    EXPECT_EQ(chooser.UsedPictureIndex(0), -1);
    EXPECT_EQ(chooser.UsedPictureIndex(3), -1);
    EXPECT_EQ(chooser.UsedPictureIndex(1), 0);
    EXPECT_EQ(chooser.UsedPictureIndex(51), 8);  // 1, 2, 4, ... 9, 51, 10
}

TEST_F(PictureChooserTest, GridWalkAtTheDesignedWidthAndReflowed) {
    PictureChooser chooser(settings, 65, 0);
    const auto cells = chooser.GridCells(465);
    ASSERT_EQ(cells.size(), 65u);
    EXPECT_EQ(cells[0], (PictureCell{0, 5, 10}));
    EXPECT_EQ(cells[9], (PictureCell{9, 428, 10}));
    EXPECT_EQ(cells[10], (PictureCell{10, 5, 44}));
    EXPECT_EQ(cells[64], (PictureCell{64, 193, 214}));
    // A cell may stick out past the edge by up to 17 pixels: 442 + 15 <= 457.
    EXPECT_EQ(chooser.GridCells(457)[9].Left, 428);
    EXPECT_EQ(chooser.GridCells(442)[9], (PictureCell{9, 5, 44}));
    const auto wide = chooser.GridCells(700);
    EXPECT_EQ(wide[14], (PictureCell{14, 663, 10}));
    EXPECT_EQ(wide[15], (PictureCell{15, 5, 44}));
    // Degenerate widths still place every picture.
    EXPECT_EQ(chooser.GridCells(0)[2], (PictureCell{2, 5, 78}));
}

TEST_F(PictureChooserTest, ClicksFollowTheReflowedGrid) {
    PictureChooser chooser(settings, 65, 0);
    const auto [x, y] = Middle(chooser, 30, 700);
    chooser.PictureMouseUp(x, y, 700, window);
    EXPECT_EQ(chooser.PictureChoice(), 30);
    EXPECT_EQ(window.repaints, 1);
    const PictureCell cell = chooser.GridCells(700)[30];
    EXPECT_EQ(chooser.MarkedLeft(), cell.Left);
    EXPECT_EQ(chooser.MarkedTop(), cell.Top);
    // The same point on the designed width is another cell.
    chooser.PictureMouseUp(x, y, 465, window);
    EXPECT_NE(chooser.PictureChoice(), 30);
}

TEST_F(PictureChooserTest, ClicksOnEdgesGapsAndUsedPicturesChooseNothing) {
    PictureChooser chooser(settings, 65, 0);
    const PictureCell cell = chooser.GridCells(465)[20];  // a free picture
    const std::pair<int, int> misses[] = {
        {cell.Left, cell.Top + 16},      {cell.Left + 32, cell.Top + 16}, {cell.Left + 16, cell.Top},
        {cell.Left + 16, cell.Top + 32}, {cell.Left + 40, cell.Top + 16}, {2, 2},
        {cell.Left + 16, cell.Top + 33},
    };
    for (const auto& [x, y] : misses) {
        chooser.PictureMouseUp(x, y, 465, window);
        EXPECT_EQ(chooser.PictureChoice(), 0) << x << "," << y;
    }
    EXPECT_EQ(window.beeps, 0);
    chooser.PictureMouseUp(cell.Left + 1, cell.Top + 31, 465, window);
    EXPECT_EQ(chooser.PictureChoice(), 20);

    const auto [ux, uy] = Middle(chooser, 5, 465);  // ButterFly's
    chooser.PictureMouseUp(ux, uy, 465, window);
    EXPECT_EQ(window.beeps, 1);
    EXPECT_EQ(chooser.PictureChoice(), 20);

    // The species' own picture is free: clicking it, and again, keeps it framed.
    const auto [ox, oy] = Middle(chooser, 0, 465);
    chooser.PictureMouseUp(ox, oy, 465, window);
    chooser.PictureMouseUp(ox, oy, 465, window);
    EXPECT_EQ(chooser.PictureChoice(), 0);
    EXPECT_EQ(chooser.MarkedLeft(), 5);
}

// Large fonts or a high DPI make "Used" wider than a cell: the columns widen
// so that labels keep a cell gap apart, and clicks still find the pictures
// where they are drawn. Labels no wider than a cell change nothing.
TEST_F(PictureChooserTest, WideLabelsWidenTheColumnsAndClicksFollow) {
    PictureChooser narrow(settings, 65, 0);
    narrow.SetLabelWidth(PictureChooser::CellSize);
    EXPECT_EQ(narrow.GridCells(465), PictureChooser(settings, 65, 0).GridCells(465));

    for (const int labelWidth : {33, 40, 60}) {
        SCOPED_TRACE(labelWidth);
        PictureChooser chooser(settings, 65, 0);
        chooser.SetLabelWidth(labelWidth);
        RecordingCanvas canvas;
        const int height = chooser.GridHeight(PictureChooser::ClientWidth);
        chooser.DrawPictures(canvas, PictureChooser::ClientWidth, height);
        ASSERT_EQ(canvas.usedTexts, 11);
        for (const auto& [x1, y1] : canvas.texts)
            for (const auto& [x2, y2] : canvas.texts) {
                if (y1 != y2 || x1 >= x2) continue;
                EXPECT_GE(x2 - (x1 + labelWidth), PictureChooser::HorizontalGap) << x1 << " and " << x2;
            }
        // Every picture below the grid's height, and a click on the middle
        // of a drawn picture picks that one.
        EXPECT_LE(chooser.GridCells(PictureChooser::ClientWidth).back().Top + PictureChooser::CellSize, height);
        ASSERT_EQ(canvas.drawn.size(), 65u - 11u);
        for (const PictureCell& cell : canvas.drawn) {
            chooser.PictureMouseUp(cell.Left + 16, cell.Top + 16, PictureChooser::ClientWidth, window);
            EXPECT_EQ(chooser.PictureChoice(), cell.Picture);
        }
    }
}

TEST_F(PictureChooserTest, OutOfRangeChoicesFrameNothing) {
    PictureChooser chooser(settings, 65, 70);
    RecordingCanvas canvas;
    chooser.DrawPictures(canvas, 465, 295);
    EXPECT_TRUE(canvas.opaque.empty());
    EXPECT_EQ(canvas.usedTexts, 12);
    EXPECT_EQ(chooser.MarkedLeft(), -1);
}

}  // namespace
}  // namespace tavones
