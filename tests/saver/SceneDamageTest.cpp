// Which parts of the scene a frame marks dirty against the frame before:
// only the boxes of what changed, never the rest of their tiles (an energy
// number that counts down redraws its digits, not the tiles around them),
// and a tile whose other drawing stays is left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/TextRenderer.h"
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
        {"a cell's colour changes over the number",
         {cell, Fill({20, 2, 41, 13}, 2)},
         {Fill({16, 16, 48, 48}, 4), Fill({20, 2, 41, 13}, 2)},
         {{16, 16, 48, 48}}},
        {"a number appears", {cell}, {cell, Fill({20, 2, 41, 13}, 2)}, {{20, 2, 41, 13}}},
        {"a cell goes", {cell, Fill({20, 2, 41, 13}, 2)}, {Fill({20, 2, 41, 13}, 2)}, {{16, 16, 48, 48}}},
        // Both found unchanged, but in the other order: where they overlap
        // the other one is on top now.
        {"two cells swap their drawing order",
         {Fill({8, 8, 40, 40}, 1), Fill({24, 24, 56, 44}, 2)},
         {Fill({24, 24, 56, 44}, 2), Fill({8, 8, 40, 40}, 1)},
         {{16, 16, 48, 32}, {16, 32, 48, 44}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Dirty(c.First, c.Second), c.Expected);
    }
}

// Six pixels a character, 13 a line; texts that begin alike differ from
// their first differing character on.
struct CharacterCells final : TextRenderer {
    int TextWidth(FontStyle, int, std::string_view utf8) override { return 6 * static_cast<int>(utf8.size()); }
    int TextHeight(FontStyle, int) override { return 13; }
    void DrawText(Bitmap&, int, int, FontStyle, int, std::uint32_t, std::string_view) override {}
    Rect DifferenceBox(FontStyle, int, std::string_view a, std::string_view b) override {
        std::size_t k = 0;
        while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
        const std::size_t n = std::max(a.size(), b.size());
        return k == n ? Rect{} : Rect{6 * static_cast<int>(k), 0, 6 * static_cast<int>(n), 13};
    }
};

DrawOp Text(int x, int y, std::string text, std::uint32_t ink, bool back) {
    const int width = 6 * static_cast<int>(text.size());
    return {.kind = DrawOp::Kind::Text,
            .Box = {x, y, x + width, y + 13},
            .Dest = {x, y, INT_MAX, 0},
            .Pixel = ink,
            .HasInk = true,
            .HasBack = back,
            .Text = std::move(text)};
}

TEST(SceneDamage, AChangedTextAtItsPlaceIsDirtyOnlyWhereItDiffers) {
    struct Case {
        const char* Name;
        DrawOp First, Second;
        std::vector<Rect> Expected;
    } cases[] = {
        {"the last digit counts down",
         Text(10, 17, "250", 1, false),
         Text(10, 17, "249", 1, false),
         {{16, 17, 28, 30}}},
        {"a digit more, over a background",
         Text(10, 17, "99", 1, true),
         Text(10, 17, "100", 1, true),
         {{10, 17, 28, 30}}},
        {"a background box grows past the same digits",
         Text(10, 17, "12", 1, true),
         Text(10, 17, "123", 1, true),
         {{22, 17, 28, 30}}},
        {"another ink", Text(10, 17, "250", 1, false), Text(10, 17, "251", 2, false), {{10, 17, 28, 30}}},
        {"another place", Text(10, 17, "250", 1, false), Text(12, 17, "251", 1, false), {{10, 17, 30, 30}}},
    };
    CharacterCells text;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SceneDamage damage;
        damage.SetText(&text);
        damage.Reset(64, 48);
        damage.BeginFrame() = {c.First};
        damage.FinishFrame();
        damage.BeginFrame() = {c.Second};
        EXPECT_EQ(damage.FinishFrame(), c.Expected);
    }
}

}  // namespace
}  // namespace tavones
