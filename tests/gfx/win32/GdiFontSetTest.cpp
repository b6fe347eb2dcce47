#include <gtest/gtest.h>

#include "gfx/Bitmap.h"
#include "gfx/win32/GdiFontSet.h"

namespace tavones {
namespace {

int InkedPixels(const Bitmap& bitmap, std::uint32_t ground) {
    int inked = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) inked += bitmap.Pixel(x, y) != ground;
    return inked;
}

TEST(GdiFontSet, MeasuresAtThePanelsSizes) {
    GdiFontSet fonts;
    EXPECT_FALSE(fonts.FaceName().empty());
    const int small = fonts.TextHeight(FontStyle::Regular, 8);
    const int title = fonts.TextHeight(FontStyle::Bold, 14);
    EXPECT_GE(small, 11);
    EXPECT_LE(small, 18);
    EXPECT_GT(title, small);
    EXPECT_GT(fonts.TextWidth(FontStyle::Regular, 8, "Census"), 0);
    EXPECT_GE(fonts.TextWidth(FontStyle::Bold, 8, "Census"), fonts.TextWidth(FontStyle::Regular, 8, "Census"));
    EXPECT_EQ(fonts.TextWidth(FontStyle::Regular, 8, ""), 0);
    // Control characters draw nothing; bytes that do not decode still draw.
    EXPECT_EQ(fonts.TextWidth(FontStyle::Regular, 8, "a\tb\n"), fonts.TextWidth(FontStyle::Regular, 8, "ab"));
    EXPECT_GT(fonts.TextWidth(FontStyle::Regular, 8, "\xff\xfe"), 0);
}

TEST(GdiFontSet, DrawsInsideTheInkBoxAndClips) {
    GdiFontSet fonts;
    constexpr std::uint32_t Ground = 0xFF000000;
    Bitmap target(120, 40);
    target.Fill(Ground);
    fonts.DrawText(target, 10, 10, FontStyle::Regular, 8, 0xFFFFFF00, "Iteration 200");
    const int inked = InkedPixels(target, Ground);
    EXPECT_GT(inked, 20);
    const Rect box = fonts.InkBox(FontStyle::Regular, 8, "Iteration 200");
    for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x)
            if (target.Pixel(x, y) != Ground) {
                EXPECT_GE(x, 10 + box.Left);
                EXPECT_LT(x, 10 + box.Right);
                EXPECT_GE(y, 10 + box.Top);
                EXPECT_LT(y, 10 + box.Bottom);
            }

    // The same text again, from the kept drawing: the same pixels.
    Bitmap again(120, 40);
    again.Fill(Ground);
    fonts.DrawText(again, 10, 10, FontStyle::Regular, 8, 0xFFFFFF00, "Iteration 200");
    for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x) ASSERT_EQ(again.Pixel(x, y), target.Pixel(x, y));

    // Far off the target, or half over its edges: nothing outside is touched.
    Bitmap small(8, 8);
    small.Fill(Ground);
    for (const auto& [x, y] : {std::pair{-5, -5}, std::pair{4, 4}, std::pair{-100000, 3}, std::pair{3, 2147483000}})
        fonts.DrawText(small, x, y, FontStyle::Bold, 14, 0xFFFFFFFF, "WWW");
    EXPECT_GT(InkedPixels(small, Ground), 0);
}

}  // namespace
}  // namespace tavones
