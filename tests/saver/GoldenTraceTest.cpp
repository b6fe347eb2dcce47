#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "saver/CountingFrameRenderer.h"
#include "saver/SaverRun.h"
#include "saver/SceneGrid.h"
#include "saver/TraceFormat.h"
#include "store/Defaults.h"
#include "support/FakeClock.h"

namespace tavones {
namespace {

std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

// The default world on a 1024x768 screen, seed 42, with evolution on so
// that the resets and the evolved records feed back into the run.
std::string Trace(int steps) {
    Settings settings;
    RestoreDefaults(settings);
    settings.SettingsLoaded = true;
    settings.SaverOptions.Evolution = true;
    FakeClock clock;
    CountingFrameRenderer renderer;
    SaverRun run(settings, clock, renderer);
    run.InitRun(42);
    const SceneGrid grid = GridForScene(1024, 768, settings.SaverOptions.AnyOverlay);
    run.SetWorldSize(grid.WorldMaxX, grid.WorldMaxY);
    std::string trace = TraceHeader();
    for (int i = 0; i < steps; ++i) {
        run.TimerFired();
        AppendTraceRow(trace, run);
    }
    run.FinishRun();
    return trace;
}

TEST(GoldenTraceTest, FixedSeedAndSettingsGiveTheSameTrace) {
    const std::string trace = Trace(3000);
    EXPECT_EQ(trace, Trace(3000));  // two runs side by side agree
    // A change here means the simulation's results changed: every rule,
    // draw and order is fixed, so only a deliberate change may move it.
    EXPECT_EQ(Fnv1a(trace), 0xb06c37492f2b6201ull) << std::hex << Fnv1a(trace);
}

}  // namespace
}  // namespace tavones
