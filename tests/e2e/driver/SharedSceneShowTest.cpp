// The scene buffer shared with a real X server: what Show hands the server
// lands in the window moved as each part says. The window already shows
// the last frame around the parts, as it does when the saver runs, so
// copying more of a move than its parts changes nothing there; beyond the
// bounding box of each move's parts nothing changes at all.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "XClient.h"
#include "XvfbServer.h"
#include "saver/qt/SharedScene.h"

namespace tavones::e2e {
namespace {

constexpr std::uint32_t Grey = 0x808080u;

// The last frame's pixels, and the new ones the parts bring.
std::uint32_t LastPixel(int x, int y) {
    return 0xFF000000u | (static_cast<std::uint32_t>(x & 0xFF) << 16) | (static_cast<std::uint32_t>(y & 0xFF) << 8) |
           0x55u;
}
std::uint32_t NewPixel(int x, int y) { return LastPixel(x, y) ^ 0x00FFFF00u; }

struct ShowCase {
    const char* Name;
    int Width, Height;
    std::vector<SceneBlit> Blits;
};

std::vector<ShowCase> Cases() {
    // Moves whose sources do not overlap, as the scroll's pieces never do;
    // within one, parts of every size down to one pixel; and a part whose
    // source lies partly outside the buffer, which is left out.
    ShowCase moves{"ThreeMovesAndAPartOutsideTheBuffer",
                   128,
                   80,
                   {{{2, 3, 10, 9}, 0, 0},
                    {{12, 3, 14, 20}, 0, 0},
                    {{1, 1, 2, 2}, 0, 0},
                    {{40, 30, 60, 50}, 20, 10},
                    {{52, 2, 60, 8}, 20, 0},
                    {{0, 70, 10, 80}, 0, -5}}};
    // Single pixels too far apart to be joined: more than one request carries.
    ShowCase many{"SinglePixelsInMoreThanOneRequest", 1400, 440, {}};
    for (int y = 0; y < many.Height; y += 2)
        for (int x = (y / 2) % 7; x < many.Width; x += 70) many.Blits.push_back({{x, y, x + 1, y + 1}, 0, 0});
    // A checkerboard whose parts are joined into rows.
    ShowCase board{"ACheckerboardOfSinglePixels", 128, 80, {}};
    for (int y = 0; y < board.Height; ++y)
        for (int x = (y % 2); x < board.Width; x += 2) board.Blits.push_back({{x, y, x + 1, y + 1}, 0, 0});
    return {moves, many, board};
}

bool SourceInBuffer(const SceneBlit& b, int width, int height) {
    const Rect& r = b.Dest;
    return r.Left - b.Dx >= 0 && r.Top - b.Dy >= 0 && r.Right - b.Dx <= width && r.Bottom - b.Dy <= height;
}

template <typename Pixel>
void Paint(std::vector<std::uint32_t>& image, int width, const SceneBlit& b, Pixel pixel) {
    for (int y = b.Dest.Top; y < b.Dest.Bottom; ++y)
        for (int x = b.Dest.Left; x < b.Dest.Right; ++x)
            image[static_cast<std::size_t>(y * width + x)] = pixel(x - b.Dx, y - b.Dy);
}

TEST(SharedSceneShow, EveryPartLandsMovedByItsBlitAndNothingElseChanges) {
    for (const ShowCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        const int width = c.Width, height = c.Height;
        // Each move's parts (those it can show), and their bounding box.
        std::map<std::pair<int, int>, SceneBlit> boxes;
        std::vector<SceneBlit> shown;
        for (const SceneBlit& b : c.Blits) {
            if (!SourceInBuffer(b, width, height)) continue;
            shown.push_back(b);
            auto [it, added] = boxes.try_emplace({b.Dx, b.Dy}, b);
            if (!added) it->second.Dest = Union(it->second.Dest, b.Dest);
        }
        std::vector<SceneBlit> lastFrame;
        for (const auto& [move, box] : boxes) lastFrame.push_back(box);

        XvfbServer xvfb(width, height);
        ASSERT_TRUE(xvfb.Running());
        XClient client(xvfb.Display());
        ASSERT_TRUE(client.Connected());
        const std::uint32_t window = client.CreateWindow(0, 0, width, height);

        xcb_connection_t* connection = xcb_connect(xvfb.Display().c_str(), nullptr);
        {
            std::unique_ptr<SharedScene> scene = SharedScene::OnConnection(connection);
            ASSERT_NE(scene, nullptr);
            std::uint32_t* pixels = scene->SceneBuffer(width, height);
            ASSERT_NE(pixels, nullptr);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) pixels[y * width + x] = LastPixel(x, y);
            ASSERT_TRUE(scene->CanShow(window));
            // The last frame: each move's box, one part each.
            scene->Show(window, lastFrame);
            scene->WaitShown();
            // The new frame differs from it only within the parts.
            for (const SceneBlit& b : shown)
                for (int y = b.Dest.Top - b.Dy; y < b.Dest.Bottom - b.Dy; ++y)
                    for (int x = b.Dest.Left - b.Dx; x < b.Dest.Right - b.Dx; ++x)
                        pixels[y * width + x] = NewPixel(x, y);
            scene->Show(window, c.Blits);
            scene->WaitShown();
        }
        xcb_disconnect(connection);

        std::vector<std::uint32_t> expected(static_cast<std::size_t>(width) * height, Grey);
        for (const SceneBlit& b : lastFrame) Paint(expected, width, b, LastPixel);
        for (const SceneBlit& b : shown) Paint(expected, width, b, NewPixel);
        const Bitmap shot = client.Grab(window);
        ASSERT_EQ(shot.Width(), width);
        int wrong = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t want = expected[static_cast<std::size_t>(y * width + x)];
                if ((shot.Row(y)[x] & 0xFFFFFFu) != (want & 0xFFFFFFu) && ++wrong <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << shot.Row(y)[x] << " not " << want;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
}  // namespace tavones::e2e
