#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Utf8.h"
#include "gfx/linux/FreeTypeFontSet.h"

namespace tavones {
namespace {

constexpr std::uint32_t Black = 0xFF000000u;
constexpr std::uint32_t White = 0xFFFFFFFFu;
constexpr int Size = 14;

// Whether any scalable face on this machine has the character: fontconfig
// asked directly, not through the code under test.
bool Installed(char32_t cp) {
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* chars = FcCharSetCreate();
    FcCharSetAddChar(chars, cp);
    FcPatternAddCharSet(pattern, FC_CHARSET, chars);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    const bool found = set != nullptr && set->nfont > 0;
    if (set != nullptr) FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcCharSetDestroy(chars);
    FcPatternDestroy(pattern);
    return found;
}

#define SKIP_WITHOUT(cp, what, package)                                         \
    if (!Installed(cp)) {                                                       \
        GTEST_SKIP() << "no installed font has " what " (install " package ")"; \
    }

#define SKIP_WITHOUT_CHINESE SKIP_WITHOUT(U'蝴', "Chinese letters", "fonts-droid-fallback")
#define SKIP_WITHOUT_ARABIC SKIP_WITHOUT(U'ف', "Arabic letters", "fonts-dejavu-core")

struct Drawing {
    Bitmap Pixels;
    int X = 0;  // where the text's line box begins
    int Y = 0;
};

Drawing Draw(FreeTypeFontSet& fonts, FontStyle style, std::string_view text, int x = 10) {
    Drawing d{Bitmap(300, 50), x, 12};
    d.Pixels.Fill(Black);
    fonts.DrawText(d.Pixels, d.X, d.Y, style, Size, White, text);
    return d;
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
}

// The box of the pixels drawing changed, relative to the line box.
Rect DrawnInk(const Drawing& d) {
    Rect ink;
    for (int y = 0; y < d.Pixels.Height(); ++y)
        for (int x = 0; x < d.Pixels.Width(); ++x)
            if (d.Pixels.Pixel(x, y) != Black) ink = Union(ink, {x - d.X, y - d.Y, x - d.X + 1, y - d.Y + 1});
    return ink;
}

// How much ink: the sum of the grey levels drawn.
long long InkSum(const Drawing& d) {
    long long sum = 0;
    for (int y = 0; y < d.Pixels.Height(); ++y)
        for (int x = 0; x < d.Pixels.Width(); ++x) sum += d.Pixels.Pixel(x, y) & 0xFF;
    return sum;
}

std::string Utf8Of(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

class TextShapingTest : public ::testing::Test {
protected:
    FreeTypeFontSet fonts;
};

TEST_F(TextShapingTest, EveryLetterOfAnInstalledScriptHasItsOwnGlyph) {
    SKIP_WITHOUT_CHINESE;
    SKIP_WITHOUT_ARABIC;
    // Each letter drawn alone is neither the replacement glyph nor the same
    // glyph as the other letters (as replacement boxes of any kind would be).
    const char* names[] = {"蝴蝶", "فراشة", "Nymphé"};
    for (const FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
        const Drawing replacement = Draw(fonts, style, "\xEF\xBF\xBD");
        for (const std::string_view name : names) {
            std::vector<Drawing> letters;
            for (std::size_t pos = 0; pos < name.size();) {
                const std::string letter = Utf8Of(DecodeUtf8(name, pos));
                SCOPED_TRACE(std::string(name) + ": " + letter + (style == FontStyle::Bold ? " bold" : ""));
                letters.push_back(Draw(fonts, style, letter));
                EXPECT_FALSE(IsEmpty(DrawnInk(letters.back())));
                EXPECT_FALSE(SamePixels(letters.back().Pixels, replacement.Pixels));
                for (std::size_t i = 0; i + 1 < letters.size(); ++i)
                    EXPECT_FALSE(SamePixels(letters[i].Pixels, letters.back().Pixels));
            }
        }
    }
    // Bold from a face with no bold of its own is emboldened.
    EXPECT_GT(InkSum(Draw(fonts, FontStyle::Bold, "蝴蝶")), InkSum(Draw(fonts, FontStyle::Regular, "蝴蝶")) * 11 / 10);
}

TEST_F(TextShapingTest, ArabicLettersJoinAndReadFromTheRight) {
    SKIP_WITHOUT_ARABIC;
    const std::string_view word = "فراشة";
    // Joined forms are narrower than the letters standing alone.
    int alone = 0;
    for (std::size_t pos = 0; pos < word.size();)
        alone += fonts.TextWidth(FontStyle::Regular, Size, Utf8Of(DecodeUtf8(word, pos)));
    EXPECT_LT(fonts.TextWidth(FontStyle::Regular, Size, word), alone * 7 / 8);

    // The word begins at its right end: "فرا" (whose alif joins nothing on
    // its left) drawn to end where the whole word ends gives the same
    // pixels there.
    const auto rightAligned = [&](std::string_view text) {
        return Draw(fonts, FontStyle::Regular, text, 130 - fonts.TextWidth(FontStyle::Regular, Size, text));
    };
    const Drawing whole = rightAligned(word);
    const Drawing start = rightAligned("فرا");
    const Rect startInk = DrawnInk(start);
    for (int y = 0; y < whole.Pixels.Height(); ++y)
        for (int x = start.X + startInk.Left + 1; x < whole.Pixels.Width(); ++x)
            ASSERT_EQ(whole.Pixels.Pixel(x, y), start.Pixels.Pixel(x, y)) << x << "," << y;

    // In a right-to-left name a number stands on its left, read left to right.
    const Drawing numbered = Draw(fonts, FontStyle::Regular, "فراشة 12");
    const Drawing number = Draw(fonts, FontStyle::Regular, "12");
    for (int y = 0; y < number.Pixels.Height(); ++y)
        for (int x = 0; x < number.X + fonts.TextWidth(FontStyle::Regular, Size, "12"); ++x)
            ASSERT_EQ(numbered.Pixels.Pixel(x, y), number.Pixels.Pixel(x, y)) << x << "," << y;
}

TEST_F(TextShapingTest, ACharacterNoFaceHasIsTheReplacementGlyph) {
    // U+0378 is unassigned: no font has it.
    ASSERT_FALSE(Installed(0x378));
    SKIP_WITHOUT(ReplacementCharacter, "U+FFFD", "fonts-dejavu-core");
    const std::string replacement = "\xEF\xBF\xBD", unassigned = "\xCD\xB8";
    EXPECT_EQ(fonts.TextWidth(FontStyle::Regular, Size, unassigned),
              fonts.TextWidth(FontStyle::Regular, Size, replacement));
    EXPECT_TRUE(SamePixels(Draw(fonts, FontStyle::Regular, unassigned).Pixels,
                           Draw(fonts, FontStyle::Regular, replacement).Pixels));
}

TEST_F(TextShapingTest, ShapedTextIsDrawnWithinItsMeasures) {
    SKIP_WITHOUT_CHINESE;
    SKIP_WITHOUT_ARABIC;
    const char* texts[] = {"蝴蝶", "فراشة", "فراشة 12", "Butterfly 蝴蝶 (فراشة)", "e\xCC\x81te\xCC\x81"};
    for (const FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(text) + (style == FontStyle::Bold ? " bold" : ""));
            const Drawing d = Draw(fonts, style, text);
            const Rect drawn = DrawnInk(d);
            const Rect ink = fonts.InkBox(style, Size, text);
            const int width = fonts.TextWidth(style, Size, text);
            EXPECT_FALSE(IsEmpty(drawn));
            EXPECT_TRUE(Contains(ink, drawn));
            // Ink may overhang the advance by a pixel or two, no more.
            EXPECT_GE(ink.Left, -2);
            EXPECT_LE(ink.Right, width + 2);
            EXPECT_GT(width, ink.Right - ink.Left - 4);
        }
    }
    // A steady frame rasterises nothing new.
    const std::size_t cached = fonts.CachedGlyphCount();
    for (const char* text : texts) Draw(fonts, FontStyle::Regular, text);
    EXPECT_EQ(fonts.CachedGlyphCount(), cached);
}

TEST_F(TextShapingTest, ShapedTextsDifferOnlyWithinTheirDifferenceBox) {
    SKIP_WITHOUT_CHINESE;
    SKIP_WITHOUT_ARABIC;
    const struct {
        const char* A;
        const char* B;
        bool Narrow;  // the box leaves out the first glyph's ink
    } cases[] = {
        {"蝴蝶 250", "蝴蝶 251", true}, {"فراشة 12", "فراشة 13", true}, {"蝴蝶", "فراشة", false},
        {"蝴蝶", "250", false},         {"250", "فراشة", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.A) + " / " + c.B);
        const Drawing a = Draw(fonts, FontStyle::Regular, c.A);
        const Drawing b = Draw(fonts, FontStyle::Regular, c.B);
        const Rect box = fonts.DifferenceBox(FontStyle::Regular, Size, c.A, c.B);
        int outside = 0;
        for (int y = 0; y < a.Pixels.Height(); ++y)
            for (int x = 0; x < a.Pixels.Width(); ++x)
                outside += a.Pixels.Pixel(x, y) != b.Pixels.Pixel(x, y) &&
                           !Contains(box, {x - a.X, y - a.Y, x - a.X + 1, y - a.Y + 1});
        EXPECT_EQ(outside, 0);
        EXPECT_TRUE(!c.Narrow || IsEmpty(box) || box.Left > fonts.InkBox(FontStyle::Regular, Size, c.A).Left);
    }
    EXPECT_EQ(fonts.DifferenceBox(FontStyle::Regular, Size, "蝴蝶 7", "蝴蝶 7"), Rect{});
}

}  // namespace
}  // namespace tavones
