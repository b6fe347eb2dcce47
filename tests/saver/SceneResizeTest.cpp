#include <gtest/gtest.h>

#include "RenderFakes.h"
#include "gfx/PixelColor.h"
#include "pictures/ImageList.h"
#include "saver/SaverRun.h"
#include "saver/SceneRenderer.h"
#include "sim/WorldGeometry.h"
#include "store/Defaults.h"

namespace tavones {
namespace {

using test::FakeTimeOfDay;

// The default species on a full-screen scene without text and scrolling,
// the panel showing only its lines: any other colour in the panel is a
// creature drawn over it.
struct ResizeRun {
    ResizeRun() {
        RestoreDefaults(settings);
        settings.SettingsLoaded = true;
        tSaverOptions& o = settings.SaverOptions;
        o.ShowActivity = true;
        o.ShowCensus = o.ShowLegend = o.ShowHistory = false;
        o.VertScroll = o.HorizScroll = false;
        o.BackgroundColor = clBlack;
        o.LineColor = clBlue;
        run.InitRun(7);
        renderer.InitRun();
    }
    void Start(int width, int height) {
        window.SetSize(width, height);
        renderer.StartDisplay(run, width, height, &window);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) run.TimerFired();
    }
    // Creatures whose cell is not on the run's grid, or not left of the panel.
    int CreaturesOffTheGrid() const {
        const World& w = run.world();
        int off = 0;
        for (std::size_t i = 0; i < w.Population.Count(); ++i) {
            const TEvoCreature& c = *w.Population[i];
            if (c.X < 0 || c.Y < 0 || c.X > w.WorldMaxX || c.Y > w.WorldMaxY ||
                (c.X + 1) * CellSize > renderer.Layout().PanelLeft)
                ++off;
        }
        return off;
    }
    // Pixels of the last frame inside the panel that are neither background nor line.
    int ForeignPixelsInPanel() {
        const Bitmap& scene = renderer.ScreenBitmap(0);
        const SceneLayout& l = renderer.Layout();
        const std::uint32_t background = *ColorToPixel(clBlack), line = *ColorToPixel(clBlue);
        int foreign = 0;
        for (int y = 0; y < l.SceneHeight; ++y)
            for (int x = std::max(l.PanelLeft, 0); x < l.SceneWidth; ++x) {
                const std::uint32_t p = scene.Pixel(x, y);
                if (p != background && p != line) ++foreign;
            }
        return foreign;
    }

    Settings settings;
    FakeClock clock;
    FakeTimeOfDay timeOfDay;
    ImageList pictures;
    SceneRenderer renderer{settings, pictures, clock, timeOfDay, nullptr, false};
    SaverRun run{settings, clock, renderer};
    Bitmap window;
};

// A window shrunk from 922x691 to 600x450 while creatures live: the scene
// keeps its size and grid (the window shows it scaled), so the plants, which
// never move, stay on it and nothing is drawn over the panel.
TEST(SceneResize, WhileCreaturesLiveTheSceneKeepsItsSizeAndGrid) {
    ResizeRun r;
    r.Start(922, 691);
    r.Steps(3);
    ASSERT_GT(r.run.world().Population.Count(), 50u);
    const SceneLayout before = r.renderer.Layout();

    EXPECT_FALSE(r.renderer.Resize(r.run, 600, 450));
    r.Steps(3);
    const SceneLayout& after = r.renderer.Layout();
    EXPECT_EQ(after.SceneWidth, 922);
    EXPECT_EQ(after.SceneHeight, 691);
    EXPECT_EQ(after.PanelLeft, before.PanelLeft);
    EXPECT_EQ(r.run.world().WorldMaxX, before.WorldMaxX);
    EXPECT_EQ(r.run.world().WorldMaxY, before.WorldMaxY);
    EXPECT_EQ(r.renderer.ScreenBitmap(0).Width(), 922);
    EXPECT_EQ(r.CreaturesOffTheGrid(), 0);
    EXPECT_EQ(r.ForeignPixelsInPanel(), 0);

    // Growing again, and past the first size, changes nothing either.
    EXPECT_FALSE(r.renderer.Resize(r.run, 1600, 1000));
    r.Steps(1);
    EXPECT_EQ(r.renderer.Layout().SceneWidth, 922);
    EXPECT_EQ(r.CreaturesOffTheGrid(), 0);
}

// Before the first step there is no creature to keep: a window manager that
// resizes the window as it maps it gets a scene of the window's size.
TEST(SceneResize, BeforeTheFirstStepTheLayoutFollowsTheNewSize) {
    ResizeRun r;
    r.Start(1024, 768);
    EXPECT_TRUE(r.renderer.Resize(r.run, 600, 450));
    EXPECT_EQ(r.renderer.Layout().SceneWidth, 600);
    EXPECT_EQ(r.renderer.Layout().PanelLeft, 430);
    EXPECT_EQ(r.run.world().WorldMaxX, 430 / 32 - 1);
    EXPECT_EQ(r.run.world().WorldMaxY, 450 / 32 - 1);
    r.window.SetSize(600, 450);
    r.Steps(3);
    EXPECT_GT(r.run.world().Population.Count(), 0u);
    EXPECT_EQ(r.CreaturesOffTheGrid(), 0);
    EXPECT_EQ(r.ForeignPixelsInPanel(), 0);
}

}  // namespace
}  // namespace tavones
