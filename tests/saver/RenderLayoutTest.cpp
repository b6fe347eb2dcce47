#include <gtest/gtest.h>

#include "saver/SceneLayout.h"

namespace tavones {
namespace {

TEST(RenderLayout, FullScreenWithThePanel) {
    const SceneLayout l = ComputeLayout(1280, 1024, true, false);
    EXPECT_EQ(l.SceneWidth, 1280);
    EXPECT_EQ(l.SceneHeight, 1024);
    EXPECT_EQ(l.PanelWidth, 170);
    EXPECT_EQ(l.PanelLeft, 1110);
    EXPECT_EQ(l.SceneBottom, 1024);
    EXPECT_EQ(l.WorldMaxX, 1110 / 32 - 1);
    EXPECT_EQ(l.WorldMaxY, 31);
    EXPECT_EQ(l.HistoryPoints, 39);
    EXPECT_EQ(l.InitialHistoryScale, 128);
    EXPECT_EQ(l.SceneRect, (Rect{0, 0, 1280, 1024}));
}

TEST(RenderLayout, WithoutOverlayTheCreaturesUseTheWholeWidth) {
    const SceneLayout l = ComputeLayout(1024, 768, false, false);
    EXPECT_EQ(l.PanelWidth, 0);
    EXPECT_EQ(l.PanelLeft, 1024);
    EXPECT_EQ(l.WorldMaxX, 31);
}

TEST(RenderLayout, PreviewIsHalfTheScreenWithThePanelInside) {
    const SceneLayout l = ComputeLayout(1025, 769, true, true);
    EXPECT_EQ(l.SceneWidth, 512);
    EXPECT_EQ(l.SceneHeight, 384);
    EXPECT_EQ(l.PanelLeft, 342);
    EXPECT_EQ(l.WorldMaxX, 9);
    EXPECT_EQ(l.WorldMaxY, 11);
}

TEST(RenderLayout, AScreenSmallerThanThePanelStillHasOneCell) {
    const SceneLayout l = ComputeLayout(100, 20, true, false);
    EXPECT_EQ(l.PanelLeft, -70);
    EXPECT_EQ(l.WorldMaxX, 0);
    EXPECT_EQ(l.WorldMaxY, 0);
}

}  // namespace
}  // namespace tavones
