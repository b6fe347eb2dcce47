#include <gtest/gtest.h>

#include <vector>

#include "saver/SceneScroll.h"
#include "store/SaverOptions.h"

namespace tavones {
namespace {

constexpr int W = 12;
constexpr int H = 10;

// The shift (mod size) the two pairs of one direction show, or -1 when they
// do not put every destination line exactly once from a source line of the
// same shift. `vertical` picks the axis; the other axis must span the scene.
int ShiftOf(const std::array<ScrollPair, 2>& pairs, bool vertical) {
    const int size = vertical ? H : W;
    std::vector<int> sourceOf(static_cast<std::size_t>(size), -1);
    for (const ScrollPair& p : pairs) {
        const int d0 = vertical ? p.Dest.Top : p.Dest.Left;
        const int d1 = vertical ? p.Dest.Bottom : p.Dest.Right;
        const int s0 = vertical ? p.Source.Top : p.Source.Left;
        const int s1 = vertical ? p.Source.Bottom : p.Source.Right;
        if (d1 - d0 != s1 - s0) return -1;
        if (d1 <= d0) continue;
        const Rect across = vertical ? Rect{p.Dest.Left, 0, p.Dest.Right, 0} : Rect{0, p.Dest.Top, 0, p.Dest.Bottom};
        const Rect full = vertical ? Rect{0, 0, W, 0} : Rect{0, 0, 0, H};
        if (!(across == full)) return -1;
        for (int d = d0; d < d1; ++d) {
            if (d < 0 || d >= size || sourceOf[static_cast<std::size_t>(d)] != -1) return -1;
            sourceOf[static_cast<std::size_t>(d)] = s0 + (d - d0);
        }
    }
    const int shift = ((0 - sourceOf[0]) % size + size) % size;
    for (int d = 0; d < size; ++d) {
        const int s = sourceOf[static_cast<std::size_t>(d)];
        if (s < 0 || s >= size || (s + shift) % size != d) return -1;
    }
    return shift;
}

struct ScrollCase {
    const char* name;
    bool vertical;
    bool upOrLeft;
    int step;
    // The shift each advance shows: a picture moving up or left by o shows
    // shift size - o.
    std::vector<int> shifts;
};

class ScrollSequence : public testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollSequence, WrapsAtTheSceneEdgeThroughAnUnshiftedFrame) {
    const ScrollCase& c = GetParam();
    tSaverOptions o;
    o.ScrollDelay = 1;
    o.VertScroll = c.vertical;
    o.HorizScroll = !c.vertical;
    o.VertScrollDirUp = o.HorizScrollDirLeft = c.upOrLeft;
    o.VertScrollStep = o.HorizScrollStep = c.step;
    SceneScroll scroll;
    scroll.Reset({0, 0, W, H});
    std::vector<int> seen;
    for (std::size_t i = 1; i <= c.shifts.size(); ++i) {
        scroll.Advance(o, static_cast<std::int64_t>(i), W, H);
        seen.push_back(ShiftOf(c.vertical ? scroll.Vertical : scroll.Horizontal, c.vertical));
        // The other direction stays as the layout left it.
        EXPECT_EQ(ShiftOf(c.vertical ? scroll.Horizontal : scroll.Vertical, !c.vertical), 0);
    }
    EXPECT_EQ(seen, c.shifts);
}

INSTANTIATE_TEST_SUITE_P(AllSenses, ScrollSequence,
                         testing::Values(
                             // Down by 4 over 10 rows: 0, 4, 8, then 12 passes the height: unshifted, then 4 again.
                             ScrollCase{"Down", true, false, 4, {0, 4, 8, 0, 4, 8, 0}},
                             // An offset equal to the height is shown (unshifted) before the wrap.
                             ScrollCase{"DownExact", true, false, 5, {0, 5, 0, 0, 5, 0}},
                             ScrollCase{"Up", true, true, 4, {0, 6, 2, 0, 6, 2, 0}},
                             ScrollCase{"UpExact", true, true, 5, {0, 5, 0, 0, 5}},
                             // Right by 5 over 12 columns: 0, 5, 10, then 15 passes the width.
                             ScrollCase{"Right", false, false, 5, {0, 5, 10, 0, 5, 10}},
                             ScrollCase{"Left", false, true, 5, {0, 7, 2, 0, 7, 2}},
                             ScrollCase{"StepPastTheScene", false, false, 40, {0, 0, 0}},
                             // A stored step of 0 or less never shifts (and never overflows the position).
                             ScrollCase{"StepZero", true, false, 0, {0, 0, 0}},
                             ScrollCase{"StepNegative", false, true, -3, {0, 0, 0}}),
                         [](const testing::TestParamInfo<ScrollCase>& info) { return info.param.name; });

TEST(Scroll, RectanglesOfOneDownwardAdvanceAreThePartsAboveAndBelowTheCut) {
    tSaverOptions o;
    o.ScrollDelay = 1;
    o.VertScroll = true;
    o.VertScrollStep = 4;
    o.VertScrollPos = 1;
    SceneScroll scroll;
    scroll.Advance(o, 1, W, H);
    EXPECT_EQ(scroll.Vertical[0], (ScrollPair{{0, 0, W, 4}, {0, 6, W, H}}));
    EXPECT_EQ(scroll.Vertical[1], (ScrollPair{{0, 4, W, H}, {0, 0, W, 6}}));
    EXPECT_EQ(o.VertScrollPos, 2);
}

TEST(Scroll, AdvancesOnlyEveryScrollDelayIterationsAndKeepsTheRectanglesBetween) {
    tSaverOptions o;
    o.ScrollDelay = 4;
    o.HorizScroll = true;
    o.HorizScrollStep = 3;
    SceneScroll scroll;
    scroll.Reset({0, 0, W, H});
    std::vector<int> positions;
    for (int i = 1; i <= 9; ++i) {
        scroll.Advance(o, i, W, H);
        positions.push_back(o.HorizScrollPos);
    }
    EXPECT_EQ(positions, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2}));
    EXPECT_EQ(ShiftOf(scroll.Horizontal, false), 3);

    // A delay below 1 advances at every iteration.
    o.ScrollDelay = 0;
    scroll.Advance(o, 7, W, H);
    EXPECT_EQ(o.HorizScrollPos, 3);
}

TEST(Scroll, ResetShowsBothDirectionsUnshiftedAtTheNewSize) {
    tSaverOptions o;
    o.ScrollDelay = 1;
    o.VertScroll = o.HorizScroll = true;
    o.VertScrollStep = o.HorizScrollStep = 2;
    o.VertScrollPos = o.HorizScrollPos = 2;
    SceneScroll scroll;
    scroll.Advance(o, 1, 100, 80);
    scroll.Reset({0, 0, W, H});
    EXPECT_EQ(ShiftOf(scroll.Vertical, true), 0);
    EXPECT_EQ(ShiftOf(scroll.Horizontal, false), 0);
}

}  // namespace
}  // namespace tavones
