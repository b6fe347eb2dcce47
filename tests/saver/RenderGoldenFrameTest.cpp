// The whole pipeline against a stored hash: fixed seed, settings and size,
// so that any unintended change to what reaches the screen shows. Text is
// left out (no text renderer): glyph pixels depend on the FreeType build and
// the installed face, and the recorded-text tests pin every text's place.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "RenderFakes.h"
#include "gfx/linux/LibPngFile.h"
#include "pictures/ImageList.h"
#include "saver/SaverRun.h"
#include "saver/SceneRenderer.h"
#include "store/Defaults.h"

namespace tavones {
namespace {

std::uint64_t HashPixels(const Bitmap& b) {
    std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            std::uint32_t p = b.Pixel(x, y) & 0x00FFFFFFu;
            for (int i = 0; i < 3; ++i, p >>= 8) {
                h ^= p & 0xFFu;
                h *= 1099511628211ULL;
            }
        }
    }
    return h;
}

// 30 steps of the default world on a 640x480 screen, every overlay shown,
// scrolling right and down.
Bitmap GoldenFrame() {
    Settings settings;
    RestoreDefaults(settings);
    for (auto& record : settings.CreatureProperties)
        record.StartingCount = ScaledStartingCount(record.StartingCount, 640);
    settings.SettingsLoaded = true;
    settings.SaverOptions.VertScroll = settings.SaverOptions.HorizScroll = true;
    FakeClock clock;
    test::FakeTimeOfDay timeOfDay;
    ImageList pictures;
    SceneRenderer renderer(settings, pictures, clock, timeOfDay, nullptr, false);
    SaverRun run(settings, clock, renderer);
    run.InitRun(20261216);
    renderer.InitRun();
    Bitmap window(640, 480);
    renderer.StartDisplay(run, 640, 480, &window);
    for (int i = 0; i < 30; ++i) {
        clock.now += 50;
        run.TimerFired();
    }
    return window;
}

TEST(RenderGoldenFrame, MatchesTheStoredHash) {
    const Bitmap frame = GoldenFrame();
    const std::string path = std::string(TAVONES_TEST_DATA_DIR) + "/render/golden-frame.hash";
    std::ifstream in(path);
    std::string stored;
    in >> stored;
    char actual[32];
    std::snprintf(actual, sizeof actual, "%016llx", static_cast<unsigned long long>(HashPixels(frame)));
    if (stored != actual) {
        const std::string png = testing::TempDir() + "golden-frame-actual.png";
        WritePng(frame, png);
        ADD_FAILURE() << "frame hash " << actual << " differs from " << path << " (" << stored << "); the frame is in "
                      << png << ". When the change is intended, look at it and store the new hash.";
    }
}

TEST(RenderGoldenFrame, IsTheSameForTwoRunsSideBySide) {
    EXPECT_EQ(HashPixels(GoldenFrame()), HashPixels(GoldenFrame()));
}

}  // namespace
}  // namespace tavones
