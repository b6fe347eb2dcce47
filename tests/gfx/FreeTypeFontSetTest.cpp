#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "gfx/Canvas.h"
#include "gfx/FontError.h"
#include "gfx/linux/FreeTypeFontSet.h"

namespace tavones {
namespace {

constexpr std::uint32_t Black = 0xFF000000u;
constexpr std::uint32_t Navy = 0xFF000080u;
constexpr std::uint32_t Aqua = 0xFF00FFFFu;

class FreeTypeFontSetTest : public ::testing::Test {
protected:
    FreeTypeFontSet fonts;
};

TEST_F(FreeTypeFontSetTest, SizesFollowPointsAtNinetySixDpi) {
    EXPECT_EQ(FreeTypeFontSet::PixelSize(8), 11);
    EXPECT_EQ(FreeTypeFontSet::PixelSize(14), 19);
    EXPECT_EQ(FreeTypeFontSet::PixelSize(-13), 13);
    EXPECT_EQ(FreeTypeFontSet::PixelSize(INT_MIN), 256);
    EXPECT_EQ(FreeTypeFontSet::PixelSize(INT_MAX), 256);
    const int regular = fonts.TextHeight(FontStyle::Regular, 8);
    EXPECT_GE(regular, 12);
    EXPECT_LE(regular, 16);  // fits the overlays' 18-pixel lines
    EXPECT_GT(fonts.TextHeight(FontStyle::Bold, 14), regular + 4);
    EXPECT_GT(fonts.TextWidth(FontStyle::Bold, 8, "Census"), fonts.TextWidth(FontStyle::Regular, 8, "Census"));
    EXPECT_EQ(fonts.TextWidth(FontStyle::Regular, 8, ""), 0);
}

TEST_F(FreeTypeFontSetTest, TextOutFillsItsBoxWithTheBrushAndWritesInTheFontColour) {
    Bitmap b(80, 30);
    b.Fill(Black);
    Canvas canvas(b, &fonts);
    canvas.SetBrushColor(clNavy);
    canvas.SetFontColor(clAqua);
    canvas.TextOut(5, 6, "Tavones");
    const int w = canvas.TextWidth("Tavones");
    const int h = canvas.TextHeight("Tavones");
    int solid = 0, edge = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 80; ++x) {
            const bool box = x >= 5 && x < 5 + w && y >= 6 && y < 6 + h;
            // Smoothed edges may reach one pixel past the advance box, sideways.
            const bool nearBox = x >= 4 && x <= 5 + w && y >= 6 && y < 6 + h;
            const std::uint32_t p = b.Pixel(x, y);
            if (!nearBox) {
                ASSERT_EQ(p, Black) << x << "," << y;
            } else if (!box) {
                continue;
            } else if (p == Aqua || ((p >> 8) & 0xFFu) >= 0xC0u) {
                ++solid;  // the font colour, or nearly: most of the pixel covered
            } else if (p != Navy) {
                ++edge;  // smoothed edges
            }
        }
    }
    EXPECT_GT(solid, 20);  // hinted stems cover whole pixels, or nearly
    EXPECT_GT(solid + edge, 60);

    // Without a brush the background shows through.
    Bitmap clear(80, 30);
    clear.Fill(Black);
    Canvas c2(clear, &fonts);
    c2.SetBrushColor(clNone);
    c2.SetFontColor(clAqua);
    c2.TextOut(5, 6, "Tavones");
    EXPECT_EQ(clear.Pixel(5, 6), Black);
}

TEST_F(FreeTypeFontSetTest, SteadyFramesRasteriseNothingNew) {
    Bitmap b(200, 40);
    Canvas canvas(b, &fonts);
    canvas.TextOut(0, 0, "Iteration 12345");
    const std::size_t cached = fonts.CachedGlyphCount();
    canvas.TextOut(0, 0, "Iteration 54321");
    EXPECT_EQ(fonts.CachedGlyphCount(), cached);
}

TEST_F(FreeTypeFontSetTest, TwoTextsDifferOnlyWithinTheirDifferenceBox) {
    // Drawn at one place over one background: every pixel where the two
    // drawings differ lies in the box, and a changed last digit leaves the
    // digits before it out.
    const struct {
        const char* A;
        const char* B;
        bool Narrow;  // the box leaves out the first glyph's ink
    } cases[] = {
        {"250", "251", true},
        {"250", "249", true},
        {"1000", "999", false},
        {"Iteration 99", "Iteration 100", true},
        {"42", "42", true},
        {"\xFF"
         "1",
         "\xFE"
         "1",
         true},
        {"", "7", false},
    };
    constexpr int X = 20, Y = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.A) + " / " + c.B);
        Bitmap a(200, 40), b(200, 40);
        for (Bitmap* target : {&a, &b}) {
            target->Fill(Black);
            Canvas canvas(*target, &fonts);
            canvas.SetBrushColor(clNone);
            canvas.SetFontColor(clAqua);
            canvas.TextOut(X, Y, target == &a ? c.A : c.B);
        }
        const Rect box = fonts.DifferenceBox(FontStyle::Regular, 8, c.A, c.B);
        int outside = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (a.Row(y)[x] != b.Row(y)[x] &&
                    !(x >= X + box.Left && x < X + box.Right && y >= Y + box.Top && y < Y + box.Bottom))
                    ++outside;
        EXPECT_EQ(outside, 0);
        if (c.Narrow && box.Right > box.Left) {
            EXPECT_GT(box.Left, fonts.InkBox(FontStyle::Regular, 8, c.A).Left);
        }
    }
    EXPECT_EQ(fonts.DifferenceBox(FontStyle::Regular, 8, "42", "42"), Rect{});
}

TEST_F(FreeTypeFontSetTest, TextCutByTheTargetsEdgesDrawsThePixelsOfTheWholeText) {
    // Glyphs wholly inside the target and glyphs cut by its edges are drawn
    // by different paths; both must give the pixels of the text drawn whole.
    for (const FontStyle style : {FontStyle::Regular, FontStyle::Bold}) {
        Bitmap whole(120, 40);
        whole.Fill(Navy);
        fonts.DrawText(whole, 10, 8, style, 14, Aqua, "Wg8@ 0123");
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{17, 13}, std::pair{60, 20}, std::pair{3, 25}}) {
            Bitmap cut(40, 15);
            cut.Fill(Navy);
            fonts.DrawText(cut, 10 - x, 8 - y, style, 14, Aqua, "Wg8@ 0123");
            for (int py = 0; py < cut.Height(); ++py)
                for (int px = 0; px < cut.Width(); ++px)
                    ASSERT_EQ(cut.Pixel(px, py), whole.Pixel(px + x, py + y))
                        << x << "," << y << " at " << px << "," << py;
        }
    }
}

TEST_F(FreeTypeFontSetTest, HostileTextAndPlacesAreSafe) {
    Bitmap b(40, 20);
    Canvas canvas(b, &fonts);
    canvas.SetBrushColor(clRed);
    const char bad[] = "\xFF\xFE\xC0\xAF\xED\xA0\x80 ok \xF0\x9F\x90";
    EXPECT_GT(canvas.TextWidth(bad), 0);
    for (const auto& [x, y] : {std::pair{INT_MIN, INT_MIN}, std::pair{INT_MAX, INT_MAX}, std::pair{-30, 5},
                               std::pair{35, -10}, std::pair{INT_MAX - 5, 0}}) {
        canvas.TextOut(x, y, bad);
    }
    canvas.SetFontSize(INT_MAX);
    canvas.TextOut(0, 0, "W");
    canvas.SetFontSize(0);
    canvas.TextOut(0, 0, std::string_view("a\0b", 3));
}

TEST(FreeTypeFontSet, MissingFontFileIsAClearError) {
    EXPECT_THROW(FreeTypeFontSet("/nonexistent/font.ttf", "/nonexistent/bold.ttf"), FontError);
}

TEST(FreeTypeFontSet, NoFontFromFontconfigIsAClearError) {
    // In a child process: fontconfig reads a configuration without fonts.
    const auto conf = std::filesystem::temp_directory_path() / "tavones-no-fonts.conf";
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    EXPECT_EXIT(
        {
            setenv("FONTCONFIG_FILE", conf.c_str(), 1);
            try {
                FreeTypeFontSet fonts;
            } catch (const FontError& error) {
                std::fprintf(stderr, "%s\n", error.what());
                std::exit(0);
            }
            std::exit(1);
        },
        ::testing::ExitedWithCode(0), "fontconfig found no");
    std::filesystem::remove(conf);
}

}  // namespace
}  // namespace tavones
