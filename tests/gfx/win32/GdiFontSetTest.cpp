#include <windows.h>
#undef DrawText  // the A/W macro would rename the fonts' method

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "gfx/Bitmap.h"
#include "gfx/win32/FallbackFaces.h"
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

// The panel's columns are laid out for digits about 6 pixels wide at 8
// points (11 pixels), as Liberation Sans has them on Linux.
TEST(GdiFontSet, ThePanelsFaceHasDigitsAboutSixPixelsWideAtEightPoints) {
    GdiFontSet fonts;
    std::cout << "The panel's face as GDI gives it: " << fonts.FaceName() << "\n";
    const int digits = fonts.TextWidth(FontStyle::Regular, 8, "0123456789");
    EXPECT_GE(digits, 55);
    EXPECT_LE(digits, 65);
}

constexpr std::uint32_t Black = 0xFF000000;

// `text` drawn white on black at (4, 4).
Bitmap Drawn(GdiFontSet& fonts, const char* text) {
    Bitmap target(120, 24);
    target.Fill(Black);
    fonts.DrawText(target, 4, 4, FontStyle::Regular, 8, 0xFFFFFFFF, text);
    return target;
}

int Differing(const Bitmap& a, const Bitmap& b, int columns = 120) {
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < columns && x < a.Width(); ++x) differing += a.Pixel(x, y) != b.Pixel(x, y);
    return differing;
}

// Whether some installed face has `character` (Wine has the system's faces
// through fontconfig).
bool Installed(wchar_t character) {
    const HDC dc = ::CreateCompatibleDC(nullptr);
    FallbackFaces faces;
    const bool found = faces.FaceFor(dc, character) != nullptr;
    ::DeleteDC(dc);
    return found;
}

// Ideographs the panel's face lacks come from a face that has them: each
// its own glyph, none the missing-character box.
TEST(GdiFontSet, ChineseNamesAreDrawnInAFaceThatHasThem) {
    if (!Installed(L'\u8774') || !Installed(L'\u8776'))
        GTEST_SKIP() << "no installed face has CJK ideographs (on Linux fonts-droid-fallback has them)";
    GdiFontSet fonts;
    const Bitmap box = Drawn(fonts, "\u0378");  // no face has it
    const Bitmap first = Drawn(fonts, "\u8774");
    const Bitmap second = Drawn(fonts, "\u8776");
    Bitmap blank(120, 24);
    blank.Fill(Black);
    EXPECT_GT(Differing(first, blank), 20) << "nothing drawn";
    EXPECT_GT(Differing(first, second), 20);
    EXPECT_GT(Differing(first, box), 20) << "the missing-character box";
    EXPECT_GT(Differing(second, box), 20) << "the missing-character box";
    // A name in two scripts measures as its parts do, so the panel cuts it
    // where it should.
    EXPECT_EQ(fonts.TextWidth(FontStyle::Regular, 8, "Ant \u8774\u8776"),
              fonts.TextWidth(FontStyle::Regular, 8, "Ant ") + fonts.TextWidth(FontStyle::Regular, 8, "\u8774\u8776"));
}

// Arabic is joined and runs right to left: "butterfly" looks as its letters'
// joined forms in that order do, not as their separate forms, and its last
// letter (the final teh marbuta) stands at the left.
TEST(GdiFontSet, ArabicNamesAreJoinedAndRunRightToLeft) {
    for (const wchar_t c : {L'\u0641', L'\u0634', L'\uFED3', L'\uFE94', L'\uFED1'}) {
        if (!Installed(c)) GTEST_SKIP() << "no installed face has Arabic letters and their forms (DejaVu Sans has)";
    }
    GdiFontSet fonts;
    const Bitmap word = Drawn(fonts, "\u0641\u0631\u0627\u0634\u0629");
    // The same letters' forms, written in the word's order.
    const Bitmap joined = Drawn(fonts, "\uFED3\uFEAE\uFE8D\uFEB7\uFE94");
    const Bitmap separate = Drawn(fonts, "\uFED1\uFEAD\uFE8D\uFEB5\uFE93");
    EXPECT_LT(2 * Differing(word, joined), Differing(word, separate));
    // At the left edge: the final teh marbuta, not the initial feh.
    const int left = 4 + fonts.TextWidth(FontStyle::Regular, 8, "\uFE94");
    const Bitmap last = Drawn(fonts, "\uFE94");
    const Bitmap first = Drawn(fonts, "\uFED3");
    EXPECT_LT(Differing(word, last, left), Differing(word, first, left));
    EXPECT_GT(fonts.TextWidth(FontStyle::Regular, 8, "\u0641\u0631\u0627\u0634\u0629"), 15);
}

}  // namespace
}  // namespace tavones
