#include <gtest/gtest.h>

#include "RenderFakes.h"
#include "gfx/PixelColor.h"
#include "pictures/ImageList.h"
#include "saver/SaverRun.h"
#include "saver/SceneRenderer.h"
#include "store/Defaults.h"

namespace tavones {
namespace {

using test::FakeTimeOfDay;

// A renderer laid out for a small screen without overlays, whose scene
// buffer holds a distinct value per pixel.
struct BlitRun {
    explicit BlitRun(bool preview = false) : renderer(settings, pictures, clock, timeOfDay, nullptr, preview) {
        RestoreDefaults(settings);
        tSaverOptions& o = settings.SaverOptions;
        o.ShowActivity = o.ShowCensus = o.ShowLegend = o.ShowHistory = false;
        o.VertScroll = o.HorizScroll = false;
        o.ScrollDelay = 1;
        run.InitRun(1);
        renderer.InitRun();
    }
    void Start(int screenWidth, int screenHeight, Bitmap* window) {
        renderer.StartDisplay(run, screenWidth, screenHeight, window);
        Bitmap& scene = renderer.ScreenBitmap(0);
        for (int y = 0; y < scene.Height(); ++y)
            for (int x = 0; x < scene.Width(); ++x) scene.SetPixel(x, y, Pattern(x, y));
    }
    static std::uint32_t Pattern(int x, int y) { return 0xFF000000u | static_cast<std::uint32_t>(y << 12 | x); }

    Settings settings;
    FakeClock clock;
    FakeTimeOfDay timeOfDay;
    ImageList pictures;
    SceneRenderer renderer;
    SaverRun run{settings, clock, renderer};
};

struct BlitCase {
    bool vertical, up, horizontal, left;
};

class ScrollBlit : public testing::TestWithParam<BlitCase> {};

TEST_P(ScrollBlit, ShowsTheSceneShiftedWithWrapAround) {
    const BlitCase c = GetParam();
    constexpr int W = 40, H = 24;
    BlitRun r;
    tSaverOptions& o = r.settings.SaverOptions;
    o.VertScroll = c.vertical;
    o.VertScrollDirUp = c.up;
    o.HorizScroll = c.horizontal;
    o.HorizScrollDirLeft = c.left;
    o.VertScrollStep = 5;
    o.HorizScrollStep = 3;
    Bitmap window(W, H);
    r.Start(W, H, &window);
    o.VertScrollPos = 2;   // this advance: 10 pixels
    o.HorizScrollPos = 3;  // 9 pixels
    r.run.IterationCount = 1;
    r.renderer.BlitScene(window, r.run);

    // Where each screen pixel comes from: down and right move the picture
    // toward larger coordinates, up and left toward smaller.
    const int dy = !c.vertical ? 0 : c.up ? -10 : 10;
    const int dx = !c.horizontal ? 0 : c.left ? -9 : 9;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_EQ(window.Pixel(x, y), BlitRun::Pattern(((x - dx) % W + W) % W, ((y - dy) % H + H) % H))
                << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Senses, ScrollBlit,
                         testing::Values(BlitCase{true, false, false, false}, BlitCase{true, true, false, false},
                                         BlitCase{false, false, true, false}, BlitCase{false, false, true, true},
                                         BlitCase{true, false, true, false}, BlitCase{true, true, true, true},
                                         BlitCase{true, false, true, true}, BlitCase{true, true, true, false}));

TEST(ScrollBlit, NotRunningShowsTheSceneUnshifted) {
    BlitRun r;
    r.settings.SaverOptions.HorizScroll = r.settings.SaverOptions.VertScroll = true;
    r.settings.SaverOptions.HorizScrollPos = 2;
    Bitmap window(16, 8);
    r.Start(16, 8, &window);
    r.renderer.SetRunning(false);
    r.renderer.BlitScene(window, r.run);
    EXPECT_EQ(window.Pixel(0, 0), BlitRun::Pattern(0, 0));
    EXPECT_EQ(window.Pixel(15, 7), BlitRun::Pattern(15, 7));
}

TEST(ScrollBlit, PreviewScalesTheHalfSizeSceneIntoTheHostWindow) {
    BlitRun r(true);
    r.settings.SaverOptions.ShowLegend = true;  // the panel is inside the half-size scene
    r.settings.SaverOptions.AnyOverlay = true;
    Bitmap host(200, 150);
    r.renderer.StartDisplay(r.run, 1024, 768, &host);
    EXPECT_EQ(r.renderer.Layout().SceneWidth, 512);
    EXPECT_EQ(r.renderer.Layout().SceneHeight, 384);
    EXPECT_EQ(r.renderer.Layout().PanelLeft, 342);
    r.renderer.RenderFrame(r.run);
    const Bitmap& preview = r.renderer.ScreenBitmap(2);
    ASSERT_EQ(preview.Width(), 512);
    // Nearest pixel: host pixel x shows scene column (2x + 1) * 512 / 400.
    for (int y = 0; y < 150; y += 7)
        for (int x = 0; x < 200; x += 3)
            ASSERT_EQ(host.Pixel(x, y), preview.Pixel((2 * x + 1) * 512 / 400, (2 * y + 1) * 384 / 300))
                << x << "," << y;
    // The panel's left side (3 pixels wide at 342, beside the title and the
    // legend) shows in the host window.
    EXPECT_EQ(host.Pixel(133, 20), *ColorToPixel(r.settings.SaverOptions.LineColor));
    EXPECT_EQ(host.Pixel(10, 20), *ColorToPixel(r.settings.SaverOptions.BackgroundColor));
}

}  // namespace
}  // namespace tavones
