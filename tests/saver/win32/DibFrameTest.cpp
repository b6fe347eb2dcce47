#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gfx/win32/DibSection.h"
#include "saver/win32/DibFrame.h"

namespace tavones {
namespace {

constexpr std::uint32_t Grey = 0x808080;

// A window stand-in: a grey DIB section, read back directly.
class Screen {
public:
    Screen(int width, int height) {
        section_.Resize(width, height);
        section_.Pixels().Fill(Grey);
    }

    HDC Dc() const { return section_.Dc(); }
    std::uint32_t At(int x, int y) { return section_.Pixels().Pixel(x, y) & 0xFFFFFF; }

private:
    DibSection section_;
};

TEST(DibFrameTest, ShowsOnlyTheChangedRectanglesAtTheirPlaceOrAllStretched) {
    DibFrame frame;
    ASSERT_TRUE(frame.Resize(4, 3));
    EXPECT_FALSE(frame.HoldsFrame());
    Bitmap& pixels = frame.Pixels();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) pixels.SetPixel(x, y, 0x102030);
    pixels.SetPixel(1, 0, 0xFF8040);

    // One to one at (5, 2), one pixel changed.
    Screen one(10, 6);
    const std::vector<Rect> changed{{1, 0, 2, 1}};
    frame.Show(one.Dc(), RECT{5, 2, 9, 5}, &changed);
    EXPECT_EQ(one.At(6, 2), 0xFF8040u);
    EXPECT_EQ(one.At(5, 2), Grey) << "an unchanged pixel was shown";
    EXPECT_EQ(one.At(6, 3), Grey);

    // All of it when no changes are named.
    frame.Show(one.Dc(), RECT{5, 2, 9, 5}, nullptr);
    EXPECT_EQ(one.At(5, 2), 0x102030u);
    EXPECT_EQ(one.At(8, 4), 0x102030u);
    EXPECT_EQ(one.At(4, 2), Grey);

    // Twice the size: stretched whole, by nearest pixel, changes or not.
    Screen twice(8, 6);
    frame.Show(twice.Dc(), RECT{0, 0, 8, 6}, &changed);
    EXPECT_EQ(twice.At(2, 0), 0xFF8040u);
    EXPECT_EQ(twice.At(3, 1), 0xFF8040u);
    EXPECT_EQ(twice.At(4, 1), 0x102030u);
    EXPECT_EQ(twice.At(7, 5), 0x102030u);
}

TEST(DibFrameTest, AsTheSceneItShowsEachBlitMovedByItsOffset) {
    DibFrame scene;
    std::uint32_t* memory = scene.SceneBuffer(4, 3);
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(memory, scene.Pixels().Row(0)) << "the renderer draws where the frame's pixels are";
    for (int i = 0; i < 12; ++i) memory[i] = 0x010101u * static_cast<std::uint32_t>(i + 1);

    // A scroll by one to the right with wrap-around: scene column 3 shows
    // at window column 0, columns 0..2 at 1..3; the window sits at (2, 1).
    Screen window(8, 6);
    const std::vector<SceneBlit> blits{{{1, 0, 4, 3}, 1, 0}, {{0, 0, 1, 3}, -3, 0}};
    scene.Show(window.Dc(), RECT{2, 1, 6, 4}, blits);
    EXPECT_EQ(window.At(2, 1), 0x040404u);
    EXPECT_EQ(window.At(3, 1), 0x010101u);
    EXPECT_EQ(window.At(5, 3), 0x0B0B0Bu);
    EXPECT_EQ(window.At(1, 1), Grey);
    EXPECT_EQ(window.At(6, 1), Grey);
    EXPECT_EQ(scene.SceneBuffer(0, 0), nullptr);
}

TEST(DibFrameTest, ANewSizeDropsTheFrameHeldAndAnEmptyOneShowsNothing) {
    DibFrame frame;
    ASSERT_TRUE(frame.Resize(4, 3));
    frame.SetHoldsFrame(true);
    ASSERT_TRUE(frame.Resize(4, 3));
    EXPECT_TRUE(frame.HoldsFrame()) << "the same size keeps the frame";
    ASSERT_TRUE(frame.Resize(5, 3));
    EXPECT_FALSE(frame.HoldsFrame());
    EXPECT_EQ(frame.Pixels().Width(), 5);
    EXPECT_FALSE(frame.Resize(0, 3));
    EXPECT_TRUE(frame.Empty());
    frame.Show(nullptr, RECT{0, 0, 1, 1}, nullptr);  // nothing to show, no crash
}

}  // namespace
}  // namespace tavones
