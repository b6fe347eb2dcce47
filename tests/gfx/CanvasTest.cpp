#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

#include "gfx/Canvas.h"

namespace tavones {
namespace {

constexpr std::uint32_t White = 0xFFFFFFFFu;
constexpr std::uint32_t Black = 0xFF000000u;
constexpr std::uint32_t Red = 0xFFFF0000u;
constexpr std::uint32_t Guard = 0xDEADBEEFu;

// A W x H bitmap wrapped inside a larger buffer whose one-pixel frame must
// never be written.
class GuardedBitmap {
public:
    GuardedBitmap(int w, int h)
        : w_(w),
          h_(h),
          buffer_(static_cast<std::size_t>((w + 2) * (h + 2)), Guard),
          bitmap_(buffer_.data() + (w + 2) + 1, w, h, w + 2) {
        bitmap_.Fill(Black);
    }
    Bitmap& Get() { return bitmap_; }
    bool FrameIntact() const {
        for (int y = 0; y < h_ + 2; ++y) {
            for (int x = 0; x < w_ + 2; ++x) {
                const bool frame = x == 0 || y == 0 || x == w_ + 1 || y == h_ + 1;
                if (frame && buffer_[static_cast<std::size_t>(y * (w_ + 2) + x)] != Guard) return false;
            }
        }
        return true;
    }
    int Count(std::uint32_t pixel) const {
        int n = 0;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) n += bitmap_.Pixel(x, y) == pixel;
        return n;
    }

private:
    int w_, h_;
    std::vector<std::uint32_t> buffer_;
    Bitmap bitmap_;
};

Bitmap Solid(int w, int h, std::uint32_t pixel) {
    Bitmap b(w, h);
    b.Fill(pixel);
    return b;
}

TEST(Canvas, NothingOutsideTheBitmapWhateverTheCoordinates) {
    constexpr int N = INT_MIN, X = INT_MAX;
    const std::vector<Rect> rects = {
        {N, N, X, X},     {N, N, N, N}, {X, X, X, X}, {N, 2, X, 3},     {2, N, 3, X},     {-5, -5, 3, 3},
        {6, 6, 100, 100}, {N, N, 4, 4}, {5, 5, X, X}, {X - 1, 0, X, 8}, {0, N, 8, N + 1},
    };
    const Bitmap source = Solid(16, 16, Red);
    const std::vector<std::pair<const char*, std::function<void(Canvas&, const Rect&)>>> operations = {
        {"fill", [](Canvas& c, const Rect& r) { c.FillRect(r); }},
        {"copy to",
         [&](Canvas& c, const Rect& r) {
             c.CopyRect(r, source, {0, 0, 16, 16});
         }},
        {"copy from",
         [&](Canvas& c, const Rect& r) {
             c.CopyRect({0, 0, 8, 8}, source, r);
         }},
        {"copy same size",
         [&](Canvas& c, const Rect& r) {
             c.CopyRect(r, source, {r.Left, r.Top, r.Right, r.Bottom});
         }},
        {"draw", [&](Canvas& c, const Rect& r) { c.Draw(r.Left, r.Top, source); }},
        {"line 1",
         [](Canvas& c, const Rect& r) {
             c.SetPenWidth(1);
             c.Line(r.Left, r.Top, r.Right, r.Bottom);
         }},
        {"line 2",
         [](Canvas& c, const Rect& r) {
             c.SetPenWidth(2);
             c.Line(r.Left, r.Bottom, r.Right, r.Top);
         }},
        {"line 3",
         [](Canvas& c, const Rect& r) {
             c.SetPenWidth(3);
             c.Line(r.Right, r.Top, r.Left, r.Bottom);
         }},
    };
    for (const auto& [name, op] : operations) {
        for (const Rect& r : rects) {
            GuardedBitmap g(8, 8);
            Canvas canvas(g.Get());
            canvas.SetBrushColor(clRed);
            canvas.SetPenColor(clRed);
            op(canvas, r);
            EXPECT_TRUE(g.FrameIntact()) << name << " " << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom;
        }
    }
}

TEST(Canvas, ExtremeRectanglesStillDrawTheirVisiblePart) {
    GuardedBitmap g(8, 8);
    Canvas canvas(g.Get());
    canvas.SetBrushColor(clRed);
    canvas.FillRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    EXPECT_EQ(g.Count(Red), 64);

    GuardedBitmap d(8, 8);
    Canvas diagonal(d.Get());
    diagonal.SetPenColor(clWhite);
    diagonal.Line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);  // slope exactly 1
    for (int i = 0; i < 8; ++i) EXPECT_EQ(d.Get().Pixel(i, i), White) << i;
    EXPECT_EQ(d.Count(White), 8);
}

TEST(Canvas, FillWithNoColourDrawsNothingAndSystemColoursResolve) {
    Bitmap b = Solid(4, 4, Black);
    Canvas canvas(b);
    canvas.SetBrushColor(clNone);
    canvas.FillRect({0, 0, 4, 4});
    EXPECT_EQ(b.Pixel(1, 1), Black);
    canvas.SetBrushColor(clBtnFace);
    canvas.FillRect({0, 0, 4, 4});
    EXPECT_EQ(b.Pixel(1, 1), 0xFFD4D0C8u);
}

TEST(Canvas, StretchesSixteenToThirtyTwoByNearestPixel) {
    Bitmap source(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) source.SetPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(y * 16 + x));
    Bitmap target = Solid(40, 40, White);
    Canvas canvas(target);
    canvas.CopyRect({4, 4, 36, 36}, source, {0, 0, 16, 16});
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 4 && x < 36 && y >= 4 && y < 36;
            const std::uint32_t expected = inside ? source.Pixel((x - 4) / 2, (y - 4) / 2) : White;
            ASSERT_EQ(target.Pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST(Canvas, ScalingPicksThePixelUnderEachCentre) {
    struct Case {
        int sourceWidth, destWidth;
        std::vector<int> columns;
    };
    const std::vector<Case> cases = {
        {6, 4, {0, 2, 3, 5}},     // down
        {4, 2, {1, 3}},           // half, as the preview
        {2, 5, {0, 0, 1, 1, 1}},  // up by a non-integer factor
    };
    for (const auto& c : cases) {
        Bitmap source(c.sourceWidth, 1);
        for (int x = 0; x < c.sourceWidth; ++x) source.SetPixel(x, 0, static_cast<std::uint32_t>(x));
        Bitmap target(c.destWidth, 1);
        Canvas(target).CopyRect({0, 0, c.destWidth, 1}, source, {0, 0, c.sourceWidth, 1});
        for (int x = 0; x < c.destWidth; ++x) EXPECT_EQ(target.Pixel(x, 0), static_cast<std::uint32_t>(c.columns[x]));
    }
}

TEST(Canvas, CopyLeavesPixelsWithoutSourceAlone) {
    const Bitmap source = Solid(4, 4, Red);
    Bitmap target = Solid(8, 8, Black);
    Canvas(target).CopyRect({0, 0, 8, 8}, source, {-2, -2, 6, 6});  // same size, source partly outside
    EXPECT_EQ(target.Pixel(1, 1), Black);
    EXPECT_EQ(target.Pixel(2, 2), Red);
    EXPECT_EQ(target.Pixel(5, 5), Red);
    EXPECT_EQ(target.Pixel(6, 6), Black);
}

TEST(Canvas, OverlappingCopyWithinOneBitmapReadsBeforeWriting) {
    Bitmap b(1, 6);
    for (int y = 0; y < 6; ++y) b.SetPixel(0, y, static_cast<std::uint32_t>(y));
    Canvas(b).CopyRect({0, 1, 1, 6}, b, {0, 0, 1, 5});  // shift down by one
    for (int y = 1; y < 6; ++y) EXPECT_EQ(b.Pixel(0, y), static_cast<std::uint32_t>(y - 1));
}

TEST(Canvas, TransparentDrawLeavesOutTheBottomLeftColour) {
    Bitmap source(3, 2);
    source.SetPixel(0, 0, Red);
    source.SetPixel(1, 0, White);  // white inside the picture: also left out
    source.SetPixel(2, 0, 0xFF00FF00u);
    source.SetPixel(0, 1, White);  // the key
    source.SetPixel(1, 1, Black);
    source.SetPixel(2, 1, White);
    source.SetTransparent(true);
    Bitmap target = Solid(3, 2, 0xFF0000FFu);
    Canvas canvas(target);
    canvas.Draw(0, 0, source);
    const std::vector<std::uint32_t> expected = {Red, 0xFF0000FFu, 0xFF00FF00u, 0xFF0000FFu, Black, 0xFF0000FFu};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(target.Pixel(i % 3, i / 3), expected[static_cast<std::size_t>(i)]) << i;

    source.SetTransparent(false);
    canvas.Draw(0, 0, source);
    EXPECT_EQ(target.Pixel(1, 0), White);
}

// Pixels set per column in the middle of a line, and whether any column of
// the span is empty.
std::vector<int> ColumnCounts(const Bitmap& b, int from, int to) {
    std::vector<int> counts;
    for (int x = from; x < to; ++x) {
        int n = 0;
        for (int y = 0; y < b.Height(); ++y) n += b.Pixel(x, y) == White;
        counts.push_back(n);
    }
    return counts;
}

TEST(Canvas, PenWidthsOnDiagonalAndStraightLines) {
    struct Case {
        int width;
        int horizontalRows;
        int diagonalPerColumn;
    };
    for (const Case c : {Case{1, 1, 1}, Case{2, 2, 3}, Case{3, 3, 5}}) {
        Bitmap h = Solid(30, 30, Black);
        Canvas hc(h);
        hc.SetPenColor(clWhite);
        hc.SetPenWidth(c.width);
        hc.Line(5, 15, 25, 15);
        for (const int n : ColumnCounts(h, 8, 22)) EXPECT_EQ(n, c.horizontalRows) << "width " << c.width;

        Bitmap d = Solid(30, 30, Black);
        Canvas dc(d);
        dc.SetPenColor(clWhite);
        dc.SetPenWidth(c.width);
        dc.MoveTo(2, 2);
        dc.LineTo(27, 27);
        EXPECT_EQ(d.State().PenX, 27);
        for (const int n : ColumnCounts(d, 8, 22)) EXPECT_EQ(n, c.diagonalPerColumn) << "width " << c.width;

        // Drawn the other way round, a wide line covers the same pixels.
        if (c.width > 1) {
            Bitmap r = Solid(30, 30, Black);
            Canvas rc(r);
            rc.SetPenColor(clWhite);
            rc.SetPenWidth(c.width);
            rc.Line(27, 27, 2, 2);
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 30; ++x) ASSERT_EQ(r.Pixel(x, y), d.Pixel(x, y)) << x << "," << y;
        }
    }
}

// The history graph draws a level run of points as one line.
TEST(Canvas, ALevelRunDrawnAsOneLineCoversThePixelsOfItsPieces) {
    for (const int width : {1, 2, 3, 4}) {
        Bitmap pieces = Solid(40, 24, Black), whole = Solid(40, 24, Black);
        Canvas pc(pieces), wc(whole);
        for (Canvas* c : {&pc, &wc}) {
            c->SetPenColor(clWhite);
            c->SetPenWidth(width);
            c->MoveTo(2, 3);
            c->LineTo(6, 11);  // a step up to the run
        }
        for (int x = 10; x <= 30; x += 4) pc.LineTo(x, 11);
        wc.LineTo(30, 11);
        for (Canvas* c : {&pc, &wc}) c->LineTo(34, 20);  // and away from it
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(whole.Pixel(x, y), pieces.Pixel(x, y)) << width << ": " << x << "," << y;
    }
}

TEST(Canvas, ThinLineLeavesOutItsEndPointAndStaysConnected) {
    Bitmap b = Solid(20, 20, Black);
    Canvas c(b);
    c.SetPenColor(clWhite);
    c.Line(1, 2, 18, 9);  // shallow
    EXPECT_EQ(b.Pixel(1, 2), White);
    EXPECT_EQ(b.Pixel(18, 9), Black);
    for (const int n : ColumnCounts(b, 1, 18)) EXPECT_EQ(n, 1);
    c.Line(3, 15, 3, 15);  // a point: nothing, as the platform draws it
    EXPECT_EQ(b.Pixel(3, 15), Black);
}

TEST(Canvas, StateStaysWithTheBitmap) {
    Bitmap b(2, 2);
    Canvas(b).SetPenWidth(3);
    Canvas(b).SetBrushColor(clRed);
    EXPECT_EQ(b.State().PenWidth, 3);
    EXPECT_EQ(b.State().BrushColor, clRed);
    EXPECT_EQ(Canvas(b).TextWidth("abc"), 0);  // no text renderer: nothing measured
}

TEST(Canvas, CopyAtCopiesUnscaledWithoutOverflow) {
    Bitmap mark = Solid(32, 32, White);
    Canvas(mark).SetBrushColor(clRed);
    Canvas(mark).FillRect({0, 0, 16, 16});
    Bitmap scene = Solid(40, 40, Black);
    Canvas canvas(scene);
    canvas.CopyAt(10, 20, mark, {0, 0, 16, 16});
    EXPECT_EQ(scene.Pixel(10, 20), Red);
    EXPECT_EQ(scene.Pixel(25, 35), Red);
    EXPECT_EQ(scene.Pixel(26, 35), Black);
    EXPECT_EQ(scene.Pixel(25, 36), Black);
    canvas.CopyAt(0, 0, Bitmap(), {0, 0, 16, 16});  // an empty picture draws nothing
    canvas.CopyAt(INT_MAX, INT_MAX, mark, {0, 0, 16, 16});
    canvas.CopyAt(INT_MIN, INT_MIN, mark, {0, 0, INT_MAX, INT_MAX});
    EXPECT_EQ(scene.Pixel(0, 0), Black);
}

TEST(Bitmap, WrappedMemoryNeverReachesPastItsRows) {
    std::vector<std::uint32_t> memory(12, Black);
    Bitmap wide(memory.data(), 9, 3, 4);  // width beyond the stride: cut to it
    EXPECT_EQ(wide.Width(), 4);
    Canvas(wide).SetBrushColor(clWhite);
    Canvas(wide).FillRect({0, 0, 100, 100});
    EXPECT_EQ(std::count(memory.begin(), memory.end(), White), 12);
    EXPECT_TRUE(Bitmap(nullptr, 4, 4, 4).Empty());
    EXPECT_TRUE(Bitmap(memory.data(), 4, 3, 0).Empty());
}

TEST(Bitmap, CopiesOwnTheirPixels) {
    Bitmap a = Solid(2, 2, Black);
    Bitmap b = a;
    b.SetPixel(0, 0, White);
    EXPECT_EQ(a.Pixel(0, 0), Black);
    Bitmap c;
    c = b;
    Bitmap d = std::move(c);
    EXPECT_EQ(d.Pixel(0, 0), White);
    EXPECT_TRUE(c.Empty());
}

}  // namespace
}  // namespace tavones
