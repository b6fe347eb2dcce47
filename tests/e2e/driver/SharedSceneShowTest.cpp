// The scene buffer shared with a real X server: what Show hands the server
// lands in the window moved as each part says, and nothing else changes.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "XClient.h"
#include "XvfbServer.h"
#include "saver/qt/SharedScene.h"

namespace tavones::e2e {
namespace {

constexpr std::uint32_t Grey = 0x808080u;

std::uint32_t ScenePixel(int x, int y) {
    return 0xFF000000u | (static_cast<std::uint32_t>(x) << 16) | (static_cast<std::uint32_t>(y) << 8) | 0x55u;
}

struct ShowCase {
    const char* Name;
    std::vector<SceneBlit> Blits;
};

std::vector<ShowCase> Cases() {
    // Two moves; within one, parts of every size down to one pixel; and a
    // part whose source lies partly outside the buffer, which is left out.
    ShowCase moves{"TwoMovesAndAPartOutsideTheBuffer",
                   {{{2, 3, 10, 9}, 0, 0},
                    {{12, 3, 14, 20}, 0, 0},
                    {{1, 1, 2, 2}, 0, 0},
                    {{30, 10, 50, 40}, 20, 10},
                    {{52, 2, 60, 8}, 20, 0},
                    {{0, 70, 10, 80}, 0, -5}}};
    // More parts than one request carries.
    ShowCase many{"ACheckerboardOfSinglePixels", {}};
    for (int y = 0; y < 80; ++y)
        for (int x = (y % 2); x < 128; x += 2) many.Blits.push_back({{x, y, x + 1, y + 1}, 0, 0});
    return {moves, many};
}

TEST(SharedSceneShow, EveryPartLandsMovedByItsBlitAndNothingElseChanges) {
    constexpr int WindowWidth = 128, WindowHeight = 80, SceneWidth = 128, SceneHeight = 80;
    for (const ShowCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        XvfbServer xvfb(WindowWidth, WindowHeight);
        ASSERT_TRUE(xvfb.Running());
        XClient client(xvfb.Display());
        ASSERT_TRUE(client.Connected());
        const std::uint32_t window = client.CreateWindow(0, 0, WindowWidth, WindowHeight);

        xcb_connection_t* connection = xcb_connect(xvfb.Display().c_str(), nullptr);
        {
            std::unique_ptr<SharedScene> scene = SharedScene::OnConnection(connection);
            ASSERT_NE(scene, nullptr);
            std::uint32_t* pixels = scene->SceneBuffer(SceneWidth, SceneHeight);
            ASSERT_NE(pixels, nullptr);
            for (int y = 0; y < SceneHeight; ++y)
                for (int x = 0; x < SceneWidth; ++x) pixels[y * SceneWidth + x] = ScenePixel(x, y);
            ASSERT_TRUE(scene->CanShow(window));
            scene->Show(window, c.Blits);
            scene->WaitShown();
        }
        xcb_disconnect(connection);

        const Bitmap shot = client.Grab(window);
        ASSERT_EQ(shot.Width(), WindowWidth);
        int wrong = 0;
        for (int y = 0; y < WindowHeight; ++y) {
            for (int x = 0; x < WindowWidth; ++x) {
                std::uint32_t expected = Grey;
                for (const SceneBlit& b : c.Blits) {
                    const Rect& r = b.Dest;
                    const bool inside = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
                    const bool sourceInBuffer = r.Left - b.Dx >= 0 && r.Top - b.Dy >= 0 &&
                                                r.Right - b.Dx <= SceneWidth && r.Bottom - b.Dy <= SceneHeight;
                    if (inside && sourceInBuffer) expected = ScenePixel(x - b.Dx, y - b.Dy);
                }
                if ((shot.Row(y)[x] & 0xFFFFFFu) != (expected & 0xFFFFFFu) && ++wrong <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << shot.Row(y)[x] << " not "
                                  << expected;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
}  // namespace tavones::e2e
