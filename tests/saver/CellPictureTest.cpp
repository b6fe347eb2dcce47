#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "RenderFakes.h"
#include "pictures/ImageList.h"
#include "saver/SaverRun.h"
#include "saver/SceneRenderer.h"
#include "sim/WorldGeometry.h"
#include "store/Defaults.h"

namespace tavones {
namespace {

// Pictures belong to the settings, and anyone may change their pixels in
// place between two frames: the next frame shows every cell as its picture
// is then, stretched by nearest pixel, though nothing told the renderer.
TEST(CellPicture, APictureChangedInPlaceIsDrawnAsItIsNow) {
    Settings settings;
    RestoreDefaults(settings);
    settings.SettingsLoaded = true;
    settings.SaverOptions.VertScroll = settings.SaverOptions.HorizScroll = false;
    FakeClock clock;
    test::FakeTimeOfDay timeOfDay;
    ImageList pictures;
    SceneRenderer renderer{settings, pictures, clock, timeOfDay, nullptr, false};
    SaverRun run{settings, clock, renderer};
    Bitmap window;
    run.InitRun(7);
    renderer.InitRun();
    window.SetSize(1024, 768);
    renderer.StartDisplay(run, 1024, 768, &window);
    for (int i = 0; i < 3; ++i) run.TimerFired();

    for (auto& species : settings.CreatureProperties) {
        Bitmap& picture = *species.Picture;
        for (int y = 0; y < picture.Height(); y += 3)
            for (int x = 0; x < picture.Width(); ++x) picture.Row(y)[x] ^= 0x00A5C3E1u;
    }
    run.TimerFired();

    // Cells with no creature above or below: no one else's marks reach them.
    const World& w = run.world();
    std::multiset<std::pair<int, int>> taken;
    for (std::size_t i = 0; i < w.Population.Count(); ++i) taken.insert({w.Population[i]->X, w.Population[i]->Y});
    const Bitmap& scene = renderer.ScreenBitmap(0);
    int checked = 0;
    for (std::size_t i = 0; i < w.Population.Count(); ++i) {
        const TEvoCreature& c = *w.Population[i];
        if (c.Activity == tActivity::Dead || taken.count({c.X, c.Y}) != 1 || taken.count({c.X, c.Y - 1}) != 0 ||
            taken.count({c.X, c.Y + 1}) != 0)
            continue;
        const Bitmap& picture = *c.Species->Picture;
        int wrong = 0;
        for (int y = 0; y < CellSize; ++y)
            for (int x = 0; x < CellSize; ++x)
                if (scene.Pixel(c.X * CellSize + x, c.Y * CellSize + y) != picture.Pixel(x / 2, y / 2)) ++wrong;
        EXPECT_EQ(wrong, 0) << "creature at " << c.X << "," << c.Y;
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

}  // namespace
}  // namespace tavones
