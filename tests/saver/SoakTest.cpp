// Long runs, registered under the "soak" label (tests/cmake/SimSoak.cmake);
// disabled in the default test run.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "saver/CountingFrameRenderer.h"
#include "saver/SaverRun.h"
#include "saver/SceneGrid.h"
#include "store/Defaults.h"
#include "support/FakeClock.h"

namespace tavones {
namespace {

// Resident pages of this process.
long ResidentPages() {
    // Both stay 0 when the file cannot be opened, and resident is reset to 0 when the two fields
    // do not parse, so the caller gets 0 on any failure.
    long size = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        // The second field of statm is the resident count; the first, the total size, is read only
        // to reach it.
        if (std::fscanf(f, "%ld %ld", &size, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident;
}

// Asserts the upper bounds that must hold however long the run goes; hardLimit is the creature cap
// the run was given.
void ExpectBounded(const SaverRun& run, int hardLimit) {
    const World& w = run.world();
    // One creature more than the cap is tolerated.
    ASSERT_LE(w.Population.Count(), static_cast<std::size_t>(hardLimit) + 1);
    // Allocated creatures, pooled ones included, may reach three times the cap plus two; for
    // example, a cap of 600 allows 1806.
    ASSERT_LE(w.AllocatedCreatures(), 3 * (static_cast<std::size_t>(hardLimit) + 2));
    // The history stays at 42 rows or fewer however many steps have run.
    ASSERT_LE(run.HistoryRows().size(), 42u);
}

TEST(SoakTest, DISABLED_DefaultSettings200000Steps) {
    Settings settings;
    RestoreDefaults(settings);
    // Marks the settings as loaded so the run takes them as given.
    settings.SettingsLoaded = true;
    settings.SaverOptions.Evolution = true;
    // The run takes all of its time from this fake clock.
    FakeClock clock{0, 50};
    CountingFrameRenderer renderer;
    SaverRun run(settings, clock, renderer);
    run.InitRun(2026);
    // The world's bounds are derived from a 1024 by 768 scene, with the overlay flag set.
    const SceneGrid grid = GridForScene(1024, 768, true);
    run.SetWorldSize(grid.WorldMaxX, grid.WorldMaxY);
    long residentAfterWarmUp = 0;
    std::size_t objectsAfterWarmUp = 0;
    // Bounds are checked every 1000 steps; at step 20000 the memory and object counts are sampled
    // as the settled baseline.
    for (int step = 1; step <= 200000; ++step) {
        run.TimerFired();
        if (step % 1000 == 0) ExpectBounded(run, settings.SaverOptions.MaxCreatures);
        if (step == 20000) {
            residentAfterWarmUp = ResidentPages();
            objectsAfterWarmUp = run.world().AllocatedCreatures();
        }
    }
    // Past the warm-up, growth is limited to 600 allocated creatures and 2048 resident pages, so a
    // steady leak over 180000 steps fails the test.
    EXPECT_LE(run.world().AllocatedCreatures(), objectsAfterWarmUp + 600);
    EXPECT_LE(ResidentPages(), residentAfterWarmUp + 2048);  // 8 MB of slack
    run.FinishRun();
}

// Values far outside what the dialog offers, mixed at random.
int Extreme(RandomGenerator& r) {
    // Both ends of the int range, their neighbours and small values on each side of zero.
    static constexpr int values[] = {-2147483647 - 1, -2147483647, -1000,     -20, -1, 0, 1, 2, 3, 10, 20, 100, 1000,
                                     65536,           2147483646,  2147483647};
    // Uses the element count, so entries can be added to the table without changing this line.
    return values[r.Random(sizeof values / sizeof values[0])];
}

void Randomise(Settings& s, RandomGenerator& r) {
    static const char* const names[] = {"", "Ogre", "Ant", "A", "nt", "Tree", ",", "Ogre,Ant"};
    auto& o = s.SaverOptions;
    o.MaxCreatures = Extreme(r);
    // Auto recreate is on three times in four.
    o.AutoRecreate = r.Random(4) != 0;
    o.AutoRecreateStableIterations = Extreme(r);
    o.Evolution = r.Random(2) != 0;
    o.TimerTick = Extreme(r);
    o.ScrollDelay = Extreme(r);
    o.ShowHistory = r.Random(2) != 0;
    o.ShowCensus = r.Random(2) != 0;
    for (auto& p : s.CreatureProperties) {
        p.InfluenceDistance = Extreme(r);
        p.NumberOfChildren = Extreme(r);
        p.MinEnergy = Extreme(r);
        p.MaxEnergy = Extreme(r);
        p.BirthEnergy = Extreme(r);
        p.StepSize = Extreme(r);
        // One species in three asks for three million starting creatures, far above any cap.
        p.StartingCount = r.Random(3) == 0 ? 3000000 : Extreme(r);
        // Names include the empty string, fragments of real names and comma-bearing lists, so name
        // matching sees empty, partial and multiple entries.
        p.DisplayName = names[r.Random(8)];
        p.FoodList = std::string(names[r.Random(8)]) + "," + names[r.Random(8)];
    }
}

TEST(SoakTest, DISABLED_ExtremeSettings200000Steps) {
    constexpr int hardLimit = 600;  // keeps crowded configurations quick
    Settings settings;
    RestoreDefaults(settings);
    settings.SettingsLoaded = true;
    FakeClock clock{0, 50};
    CountingFrameRenderer renderer;
    // The hard limit given to SaverRun caps the population whatever MaxCreatures was randomised
    // to.
    SaverRun run(settings, clock, renderer, nullptr, hardLimit);
    RandomGenerator choose(99);
    // Sizes include a 0 by 0 scene and very thin and very large ones.
    const int sizes[][2] = {{1024, 768}, {171, 31}, {0, 0}, {202, 64}, {3840, 2160}, {400, 300}};
    for (int step = 0; step < 200000; ++step) {
        // Every 2000 steps the settings are randomised again, a new run starts from a fresh seed
        // and the world gets one of the sizes; each size is chosen before the grid is derived from
        // it.
        if (step % 2000 == 0) {
            Randomise(settings, choose);
            // The seed is drawn from choose, so the whole sequence repeats from the fixed seed 99.
            run.InitRun(choose.Next());
            const auto& size = sizes[choose.Random(6)];
            const SceneGrid grid = GridForScene(size[0], size[1], settings.SaverOptions.AnyOverlay);
            run.SetWorldSize(grid.WorldMaxX, grid.WorldMaxY);
        }
        run.TimerFired();
        // Bounds are checked every 500 steps, four times per configuration.
        if (step % 500 == 0) ExpectBounded(run, hardLimit);
    }
    run.FinishRun();
}

}  // namespace
}  // namespace tavones
