// What drawing only the changed rectangles relies on: a canvas operation
// recorded and replayed within a clip gives, inside the clip, the pixels the
// operation drawn directly gives, writes nothing outside the clip, and its
// recorded box holds every pixel it changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "gfx/Canvas.h"
#include "gfx/linux/FreeTypeFontSet.h"

namespace tavones {
namespace {

constexpr int W = 64, H = 48;
constexpr std::uint32_t Back = 0xFF202020u;

Bitmap Background() {
    Bitmap b(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) b.SetPixel(x, y, Back + static_cast<std::uint32_t>((x * 7 + y * 13) % 31));
    return b;
}

Bitmap Source(bool transparent) {
    Bitmap s(10, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 10; ++x) s.SetPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(x * 20 << 8 | y * 30));
    s.SetTransparent(transparent);
    return s;
}

struct Operation {
    const char* Name;
    std::function<void(Canvas&)> Draw;
};

std::vector<Operation> Operations(const Bitmap& source, const Bitmap& keyed) {
    return {
        {"fill",
         [](Canvas& c) {
             c.FillRect({5, 3, 40, 30});
         }},
        {"copy",
         [&](Canvas& c) {
             c.CopyAt(20, 11, source, {1, 1, 9, 6});
         }},
        {"copy past the edges",
         [&](Canvas& c) {
             c.CopyAt(-3, 44, source, {0, 0, 10, 7});
         }},
        {"stretch",
         [&](Canvas& c) {
             c.CopyRect({7, 5, 50, 40}, source, {0, 0, 10, 7});
         }},
        {"keyed copy", [&](Canvas& c) { c.Draw(30, 20, keyed); }},
        {"thin line right and down", [](Canvas& c) { c.Line(-5, 2, 70, 40); }},
        {"thin line left and up, steep", [](Canvas& c) { c.Line(50, 60, 12, -9); }},
        {"wide line",
         [](Canvas& c) {
             c.SetPenWidth(3);
             c.Line(4, 40, 60, 6);
         }},
        {"even wide line, far outside",
         [](Canvas& c) {
             c.SetPenWidth(2);
             c.Line(INT_MIN, 20, INT_MAX, 24);
         }},
        {"text with background", [](Canvas& c) { c.TextOut(9, 14, "Tavones 1234 jgy"); }},
        {"bold text, ink only",
         [](Canvas& c) {
             c.SetBrushColor(clNone);
             c.SetFontStyle(FontStyle::Bold);
             c.SetFontSize(14);
             c.TextOut(-6, 20, "Wjq");
         }},
    };
}

// The canvas state every operation starts from.
void Prepare(Canvas& c) {
    c.SetBrushColor(clNavy);
    c.SetPenColor(clYellow);
    c.SetFontColor(clAqua);
}

TEST(CanvasReplay, WithinAClipAReplayedOperationDrawsWhatTheOperationDraws) {
    FreeTypeFontSet fonts;
    const Bitmap background = Background();
    const Bitmap source = Source(false), keyed = Source(true);
    const std::vector<Rect> clips = {{0, 0, W, H}, {16, 16, 32, 32}, {0, 10, 13, 27}, {40, 0, 64, 5}, {30, 30, 30, 40}};
    for (const Operation& op : Operations(source, keyed)) {
        Bitmap direct = Background();
        Canvas d(direct, &fonts);
        Prepare(d);
        op.Draw(d);

        Bitmap recordedOn = Background();
        Canvas r(recordedOn, &fonts);
        Prepare(r);
        std::vector<DrawOp> ops;
        r.RecordInto(&ops);
        op.Draw(r);
        ASSERT_FALSE(ops.empty()) << op.Name;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) ASSERT_EQ(recordedOn.Pixel(x, y), background.Pixel(x, y)) << op.Name;

        // The box holds every pixel the operation changed.
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                if (direct.Pixel(x, y) == background.Pixel(x, y)) continue;
                bool inside = false;
                for (const DrawOp& o : ops)
                    inside |= x >= o.Box.Left && x < o.Box.Right && y >= o.Box.Top && y < o.Box.Bottom;
                ASSERT_TRUE(inside) << op.Name << ": (" << x << ", " << y << ") changed outside the box";
            }
        }

        for (const Rect& clip : clips) {
            Bitmap replayed = Background();
            Canvas c(replayed, &fonts);
            c.SetClip(clip);
            for (const DrawOp& o : ops) c.Replay(o);
            for (int y = 0; y < H; ++y) {
                for (int x = 0; x < W; ++x) {
                    const bool in = x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom;
                    const std::uint32_t want = in ? direct.Pixel(x, y) : background.Pixel(x, y);
                    ASSERT_EQ(replayed.Pixel(x, y), want)
                        << op.Name << " within (" << clip.Left << ", " << clip.Top << ")-(" << clip.Right << ", "
                        << clip.Bottom << "): pixel (" << x << ", " << y << ")";
                }
            }
        }

        // Within an operation's opaque box its pixels do not depend on what
        // was there: replayed over white, they are the same.
        Bitmap white(W, H);
        white.Fill(0xFFFFFFFFu);
        Canvas w(white, &fonts);
        for (const DrawOp& o : ops) w.Replay(o);
        int opaquePixels = 0;
        for (const DrawOp& o : ops) {
            const Rect box = w.OpaqueBox(o);
            for (int y = std::max(box.Top, 0); y < std::min(box.Bottom, H); ++y) {
                for (int x = std::max(box.Left, 0); x < std::min(box.Right, W); ++x) {
                    ++opaquePixels;
                    ASSERT_EQ(white.Pixel(x, y), direct.Pixel(x, y)) << op.Name << ": (" << x << ", " << y << ")";
                }
            }
        }
        const std::string name = op.Name;
        if (name == "fill" || name == "copy" || name == "copy past the edges" || name == "text with background") {
            EXPECT_GT(opaquePixels, 0) << op.Name;
        }
        if (name == "stretch" || name == "keyed copy" || name.find("line") != std::string::npos ||
            name == "bold text, ink only") {
            EXPECT_EQ(opaquePixels, 0) << op.Name;
        }
    }
}

TEST(CanvasReplay, OperationsTellApartWhatDrawsDifferently) {
    FreeTypeFontSet fonts;
    Bitmap b(W, H);
    Canvas c(b, &fonts);
    std::vector<DrawOp> ops;
    c.RecordInto(&ops);
    c.TextOut(3, 4, "12");
    c.TextOut(3, 4, "12");
    c.TextOut(3, 4, "13");
    c.SetFontColor(clRed);
    c.TextOut(3, 4, "12");
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0], ops[1]);
    EXPECT_NE(ops[0], ops[2]);  // another number
    EXPECT_NE(ops[0], ops[3]);  // another colour
}

}  // namespace
}  // namespace tavones
