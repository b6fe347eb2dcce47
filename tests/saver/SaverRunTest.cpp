#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "saver/CountingFrameRenderer.h"
#include "saver/PasswordGate.h"
#include "saver/SaverRun.h"
#include "saver/SceneGrid.h"
#include "store/Defaults.h"
#include "support/FakeClock.h"

namespace tavones {
namespace {

class FakeGate final : public PasswordGate {
public:
    bool win95 = true;
    bool saverMode = true;
    std::optional<bool> usePassword = true;
    bool verifyAnswer = false;
    int verifications = 0;
    int reads = 0;
    bool IsWin95Family() override { return win95; }
    bool IsSaverMode() override { return saverMode; }
    std::optional<bool> ReadUsePassword() override {
        ++reads;
        return usePassword;
    }
    bool VerifySaverPassword() override {
        ++verifications;
        return verifyAnswer;
    }
};

struct Fixture {
    explicit Fixture(PasswordGate* gate = nullptr) : run(settings, clock, renderer, gate) {
        RestoreDefaults(settings);
        settings.SettingsLoaded = true;
    }
    void Start(std::uint64_t seed = 3) {
        run.InitRun(seed);
        const SceneGrid g = GridForScene(1024, 768, settings.SaverOptions.AnyOverlay);
        run.SetWorldSize(g.WorldMaxX, g.WorldMaxY);
    }
    Settings settings;
    FakeClock clock{1000};
    CountingFrameRenderer renderer;
    SaverRun run;
};

TEST(SaverRunTest, TimerIntervalsAndClamping) {
    const int want[] = {1000, 500, 333, 250, 200, 166, 142, 125, 111, 50, 45, 41, 38, 35, 33, 31, 29, 27, 26, 25};
    for (int tick = 1; tick <= 20; ++tick) EXPECT_EQ(SaverRun::TimerIntervalFor(tick), want[tick - 1]);
    struct Case {
        int stored, kept;
    };
    for (const Case c : {Case{0, 1}, Case{25, 20}, Case{-2147483647 - 1, 1}, Case{7, 7}}) {
        Fixture f;
        f.settings.SaverOptions.TimerTick = c.stored;
        f.Start();
        EXPECT_EQ(f.settings.SaverOptions.TimerTick, c.kept);
    }
    Fixture f;
    f.settings.SaverOptions.ScrollDelay = -5;
    EXPECT_EQ(f.run.ScrollDelay(), 1);
}

TEST(SaverRunTest, FirstTickSeedsAndCountsAReset) {
    for (const bool autoRecreate : {true, false}) {
        Fixture f;
        f.settings.SaverOptions.AutoRecreate = autoRecreate;
        f.Start();
        EXPECT_EQ(f.run.world().Population.Count(), 0u);
        f.run.TimerFired();
        EXPECT_EQ(f.run.ResetCount, 1);
        EXPECT_EQ(f.run.IterationCount, 1);
        EXPECT_GT(f.run.world().PopulationTotal, 0);
        if (!autoRecreate) {
            // Later ticks never repopulate, even when everything dies.
            f.run.world().Population.FreeAll();
            for (int i = 0; i < 3; ++i) f.run.TimerFired();
            EXPECT_EQ(f.run.ResetCount, 1);
            EXPECT_EQ(f.run.world().PopulationTotal, 0);
        }
    }
}

TEST(SaverRunTest, RepopulatesWhenTheTotalStaysTheSame) {
    for (const int n : {0, 2}) {
        Fixture f;
        f.settings.SaverOptions.AutoRecreateStableIterations = n;
        f.Start();
        f.run.TimerFired();  // seeds
        auto& o = f.settings.SaverOptions;
        // Pretend the previous frame counted a total equal to the recorded one.
        auto check = [&](int total) {
            f.run.world().PopulationTotal = total;
            f.run.CheckRepopulate();
        };
        check(40);  // records
        EXPECT_EQ(o.LastPopulationTotal, 40);
        for (int i = 0; i < n; ++i) {
            check(40);
            EXPECT_EQ(f.run.ResetCount, 1);
        }
        check(40);
        EXPECT_EQ(f.run.ResetCount, 2);  // the (n + 1)th check after recording
        EXPECT_EQ(o.StaticCycles, n);    // left unchanged by the repopulation
        check(40);
        EXPECT_EQ(f.run.ResetCount, 3);  // still equal to N: at once again
    }
}

TEST(SaverRunTest, RepopulatesWhenExtinctOrTooMany) {
    Fixture f;
    f.Start();
    f.run.TimerFired();
    f.run.world().PopulationTotal = 501;
    f.run.CheckRepopulate();
    EXPECT_EQ(f.run.ResetCount, 2);
    f.run.world().PopulationTotal = 0;
    f.run.CheckRepopulate();
    EXPECT_EQ(f.run.ResetCount, 3);
    EXPECT_EQ(f.run.IterationCount, 0);
}

TEST(SaverRunTest, MouseEventsCloseAtTheFourthUnlessIdleInBetween) {
    Fixture f;
    f.Start();
    f.run.TimerFired();  // seeds; a repopulation also restarts the idle time
    EXPECT_FALSE(f.run.NoteMouseActivity());
    EXPECT_FALSE(f.run.NoteMouseActivity());
    EXPECT_FALSE(f.run.NoteMouseActivity());
    f.clock.now += 5001;
    f.run.TimerFired();  // an iteration after more than 5000 ms restarts the count
    EXPECT_EQ(f.run.MouseEvents, 0u);
    EXPECT_FALSE(f.run.NoteMouseActivity());
    EXPECT_FALSE(f.run.NoteMouseActivity());
    EXPECT_FALSE(f.run.NoteMouseActivity());
    f.clock.now += 5000;  // exactly 5000: not idle
    f.run.TimerFired();
    EXPECT_TRUE(f.run.NoteMouseActivity());
    EXPECT_TRUE(f.run.CloseRequested());
}

TEST(SaverRunTest, CloseDecisionTable) {
    struct Case {
        const char* what;
        bool win95, saverMode;
        std::optional<bool> usePassword;
        bool verify, closes;
        int verifications;
    };
    const Case cases[] = {
        {"refused keeps running", true, true, true, false, false, 1},
        {"verified closes", true, true, true, true, true, 1},
        {"setting off closes at once", true, true, false, false, true, 0},
        {"preview never asks", true, false, true, false, true, 0},
        {"other systems never ask", false, true, true, false, true, 0},
        {"unreadable setting keeps the last (off)", true, true, std::nullopt, false, true, 0},
    };
    for (const Case& c : cases) {
        FakeGate gate;
        gate.win95 = c.win95;
        gate.saverMode = c.saverMode;
        gate.usePassword = c.usePassword;
        gate.verifyAnswer = c.verify;
        Fixture f(&gate);
        f.Start();
        EXPECT_EQ(f.run.RequestClose(), c.closes) << c.what;
        EXPECT_EQ(f.run.CloseRequested(), c.closes) << c.what;
        EXPECT_EQ(gate.verifications, c.verifications) << c.what;
    }
}

TEST(SaverRunTest, PasswordSettingIsReadAtEveryRequest) {
    FakeGate gate;
    gate.usePassword = false;
    Fixture f(&gate);
    f.Start();
    gate.usePassword = true;  // switched on while running
    EXPECT_FALSE(f.run.RequestClose());
    gate.usePassword = std::nullopt;  // unreadable now: the last value (on) holds
    EXPECT_FALSE(f.run.RequestClose());
    gate.verifyAnswer = true;
    EXPECT_TRUE(f.run.RequestClose());
    EXPECT_EQ(gate.reads, 3);
    EXPECT_EQ(gate.verifications, 3);
}

TEST(SaverRunTest, HistoryRowsStayBetweenFortyAndFortyTwo) {
    Fixture f;
    f.Start();
    for (int i = 0; i < 200; ++i) {
        f.run.TimerFired();
        ASSERT_LE(f.run.HistoryRows().size(), 41u);
        // The newest row is the census being counted.
        ASSERT_EQ(&f.run.HistoryRows().back(), f.run.world().CensusCounts);
    }
    EXPECT_GE(f.run.HistoryRows().size(), 40u);
    Fixture off;
    off.settings.SaverOptions.ShowHistory = false;
    off.Start();
    for (int i = 0; i < 20; ++i) {
        off.run.TimerFired();
        ASSERT_EQ(off.run.HistoryRows().size(), 1u);
    }
}

TEST(SaverRunTest, CensusOrderIsEmptyUntilTheFirstFrameAndSetsTheHighlight) {
    Fixture f;
    f.Start();
    EXPECT_TRUE(f.run.censusOrder().empty());
    EXPECT_EQ(f.run.HighlightColor, clRed);
    f.run.TimerFired();
    ASSERT_EQ(f.run.censusOrder().size(), 12u);
    EXPECT_EQ(
        f.run.HighlightColor,
        f.settings.CreatureProperties[static_cast<std::size_t>(LeadingSpecies(f.run.censusOrder()))].HistoryColor);
    Fixture hidden;
    hidden.settings.SaverOptions.ShowCensus = false;
    hidden.Start();
    hidden.run.TimerFired();
    EXPECT_TRUE(hidden.run.censusOrder().empty());
}

TEST(SaverRunTest, ClosingStopsTicksAndEvolvesOnlyTheExtinctAtTheEnd) {
    Fixture f;
    f.settings.SaverOptions.Evolution = true;
    f.Start();
    for (int i = 0; i < 5; ++i) f.run.TimerFired();
    const CensusRow lastFrame = *f.run.world().CensusCounts;
    const CreaturePropertiesArray before = f.settings.CreatureProperties;
    f.run.FinishRun();
    EXPECT_TRUE(f.run.Closing());
    EXPECT_FALSE(f.run.MayPaint());
    f.run.TimerFired();
    EXPECT_EQ(f.run.IterationCount, 5);
    EXPECT_EQ(f.run.world().Population.Count(), 0u);
    for (std::size_t i = 0; i < SpeciesCount; ++i) {
        if (lastFrame[i] == 0) continue;
        const auto& a = before[i];
        const auto& b = f.settings.CreatureProperties[i];
        EXPECT_TRUE(a.InfluenceDistance == b.InfluenceDistance && a.NumberOfChildren == b.NumberOfChildren &&
                    a.MinEnergy == b.MinEnergy && a.MaxEnergy == b.MaxEnergy && a.BirthEnergy == b.BirthEnergy &&
                    a.StepSize == b.StepSize && a.FoodList == b.FoodList)
            << i;
    }
}

// A renderer that throws: Busy must still be cleared.
class ThrowingRenderer final : public FrameRenderer {
public:
    void RenderFrame(SaverRun&) override { throw std::runtime_error("draw failed"); }
};

TEST(SaverRunTest, AnErrorInAStepStillClearsBusy) {
    Settings settings;
    RestoreDefaults(settings);
    FakeClock clock{1000};
    ThrowingRenderer renderer;
    SaverRun run(settings, clock, renderer);
    run.InitRun(1);
    run.SetWorldSize(25, 23);
    EXPECT_THROW(run.TimerFired(), std::runtime_error);
    EXPECT_FALSE(run.Busy());
    EXPECT_THROW(run.TimerFired(), std::runtime_error);
    EXPECT_EQ(run.ResetCount, 2);  // the second tick ran
}

}  // namespace
}  // namespace tavones
