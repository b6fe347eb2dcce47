// Which parts of the scene a frame marks dirty against the frame before:
// only the boxes of what changed, never the rest of their tiles (an energy
// number that counts down redraws its digits, not the tiles around them),
// and a tile whose other drawing stays is left alone.
#include <gtest/gtest.h>

#include <vector>

#include "saver/SceneDamage.h"

namespace tavones {
namespace {

DrawOp Fill(const Rect& r, std::uint32_t pixel) {
    return {.kind = DrawOp::Kind::Fill, .Box = r, .Dest = r, .Pixel = pixel};
}

// Two frames over a 64 x 48 scene: the rectangles the second one dirties.
std::vector<Rect> Dirty(const std::vector<DrawOp>& first, const std::vector<DrawOp>& second) {
    SceneDamage damage;
    damage.Reset(64, 48);
    damage.BeginFrame() = first;
    damage.FinishFrame();
    damage.BeginFrame() = second;
    return damage.FinishFrame();
}

TEST(SceneDamage, OnlyTheBoxesOfWhatChangedAreDirty) {
    const DrawOp cell = Fill({16, 16, 48, 48}, 1);  // a 32-pixel cell, four tiles
    struct Case {
        const char* Name;
        std::vector<DrawOp> First, Second;
        std::vector<Rect> Expected;
    } cases[] = {
        {"nothing changes", {cell, Fill({20, 2, 41, 13}, 2)}, {cell, Fill({20, 2, 41, 13}, 2)}, {}},
        // Across two tiles: one rectangle, old and new boxes together.
        {"a number changes", {cell, Fill({20, 2, 41, 13}, 2)}, {cell, Fill({20, 3, 35, 13}, 3)}, {{20, 2, 41, 13}}},
        {"a cell's colour changes over the number", {cell, Fill({20, 2, 41, 13}, 2)},
         {Fill({16, 16, 48, 48}, 4), Fill({20, 2, 41, 13}, 2)}, {{16, 16, 48, 48}}},
        {"a number appears", {cell}, {cell, Fill({20, 2, 41, 13}, 2)}, {{20, 2, 41, 13}}},
        {"a cell goes", {cell, Fill({20, 2, 41, 13}, 2)}, {Fill({20, 2, 41, 13}, 2)}, {{16, 16, 48, 48}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Dirty(c.First, c.Second), c.Expected);
    }
}

}  // namespace
}  // namespace tavones
