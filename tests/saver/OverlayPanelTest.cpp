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
using test::RecordingText;

// A 400x300 full-screen run with no creatures whose overlay texts are
// recorded: the panel's left edge is at 230.
struct OverlayRun {
    static constexpr int Left = 230;

    explicit OverlayRun(bool activity, bool census, bool legend, bool history, int height = 300) {
        RestoreDefaults(settings);
        settings.SettingsLoaded = true;
        tSaverOptions& o = settings.SaverOptions;
        o.ShowActivity = activity;
        o.ShowCensus = census;
        o.ShowLegend = legend;
        o.ShowHistory = history;
        o.VertScroll = o.HorizScroll = false;
        o.BackgroundColor = clBlack;
        o.LineColor = clBlue;
        clock.now = 1000;
        run.InitRun(1);
        renderer.InitRun();
        window.SetSize(400, height);
        renderer.StartDisplay(run, 400, height, &window);
        // Every frame writes all its texts: the recorded ones are the panel's.
        renderer.SetDamageTracking(false);
    }

    // A frame of the current counts (no step: the counts stay as set).
    void Frame() {
        text.items.clear();
        renderer.RenderFrame(run);
    }
    World& world() { return run.world(); }
    CensusRow& census() { return *run.world().CensusCounts; }
    int Y(std::string_view label) {
        const auto* item = text.Find(label);
        return item ? item->y : -1;
    }

    Settings settings;
    FakeClock clock;
    FakeTimeOfDay timeOfDay;
    RecordingText text;
    ImageList pictures;
    SceneRenderer renderer{settings, pictures, clock, timeOfDay, &text, false};
    SaverRun run{settings, clock, renderer};
    Bitmap window;
};

TEST(OverlayPanel, RunStatisticsRowsAtTheirColumns) {
    OverlayRun r(true, false, false, false);
    r.run.IterationCount = 7;
    r.run.ResetCount = 2;
    r.world().PopulationTotal = 40;
    r.world().BornCount = 3;
    r.world().DiedCount = 4;
    r.world().EatenCount = 5;
    r.clock.now = 1000 + 3723000;
    r.Frame();

    const auto* title = r.text.Find("Tavones Daro");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, OverlayRun::Left + 2);
    EXPECT_EQ(title->y, 5);
    EXPECT_EQ(title->size, 14);
    EXPECT_EQ(title->style, FontStyle::Bold);
    EXPECT_EQ(title->pixel, *ColorToPixel(clRed));

    const int y = 5 + 19 + 5;
    const std::vector<std::tuple<std::string, int, int>> want = {
        {"Run For", 5, y},  {"1H 2M 3S", 55, y},    {"12:00", 133, y},  {"Iteration", 5, y + 18},
        {"7", 58, y + 18},  {"Resets", 93, y + 18}, {"2", 146, y + 18}, {"Total", 5, y + 36},
        {"40", 58, y + 36}, {"Born", 93, y + 36},   {"3", 146, y + 36}, {"Died", 5, y + 54},
        {"4", 58, y + 54},  {"Eaten", 93, y + 54},  {"5", 146, y + 54}};
    for (const auto& [label, column, row] : want) {
        const auto* item = r.text.Find(label);
        ASSERT_NE(item, nullptr) << label;
        EXPECT_EQ(item->x, OverlayRun::Left + column) << label;
        EXPECT_EQ(item->y, row) << label;
        EXPECT_EQ(item->style, FontStyle::Regular) << label;
        EXPECT_EQ(item->size, 8) << label;
    }
    EXPECT_EQ(r.renderer.Overlays().PanelY, y + 72);
}

TEST(OverlayPanel, OverflowReplacesTheBornCountInTheHighlightColour) {
    OverlayRun r(true, false, false, false);
    r.world().OverflowFlag = true;
    r.world().BornCount = 99;
    r.run.HighlightColor = clLime;
    r.Frame();
    const auto* overflow = r.text.Find("Overflow");
    ASSERT_NE(overflow, nullptr);
    EXPECT_EQ(overflow->x, OverlayRun::Left + 93);
    EXPECT_EQ(overflow->pixel, *ColorToPixel(clLime));
    EXPECT_EQ(r.text.Find("Born"), nullptr);
    EXPECT_EQ(r.text.Find("99"), nullptr);
    // The text colour is restored for what follows.
    EXPECT_EQ(r.text.Find("Died")->pixel, *ColorToPixel(r.settings.SaverOptions.TextColor));
}

TEST(OverlayPanel, ClockReadsTheTimeOncePerNewMinuteCatchingUpOneMinuteAFrame) {
    OverlayRun r(true, false, false, false);
    const int readsAtStart = r.timeOfDay.reads;
    r.Frame();  // minute 0 of the run: the first frame refreshes
    EXPECT_EQ(r.timeOfDay.reads, readsAtStart + 1);
    r.timeOfDay.time = {12, 1};
    r.clock.now += 30000;
    r.Frame();
    EXPECT_NE(r.text.Find("12:00"), nullptr);
    r.clock.now += 3 * 60000;  // three and a half minutes in
    r.Frame();
    EXPECT_NE(r.text.Find("12:01"), nullptr);
    EXPECT_EQ(r.run.ClockMinutes, 1);
    r.Frame();
    r.Frame();
    EXPECT_EQ(r.run.ClockMinutes, 3);
    r.Frame();
    EXPECT_EQ(r.run.ClockMinutes, 3);
    EXPECT_EQ(r.timeOfDay.reads, readsAtStart + 4);
}

TEST(OverlayPanel, CensusListsLargestFirstAndEqualCountsByLargerIndex) {
    OverlayRun r(false, true, false, false);
    auto& species = r.settings.CreatureProperties;
    r.census()[2] = 5;
    r.census()[7] = 5;
    r.census()[9] = 8;
    r.world().MaleCounts[9] = 3;
    r.world().FemaleCounts[9] = 5;
    r.Frame();
    const std::vector<std::string> names = r.text.Column(OverlayRun::Left + 55);
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names[0], species[9].DisplayName);
    EXPECT_EQ(names[1], species[7].DisplayName);
    EXPECT_EQ(names[2], species[2].DisplayName);
    EXPECT_EQ(names[3], species[11].DisplayName);  // extinct ones follow, larger index first
    EXPECT_EQ(r.text.Column(OverlayRun::Left + 16), (std::vector<std::string>{"8", "5", "5"}));
    EXPECT_EQ(r.text.Column(OverlayRun::Left + 140), (std::vector<std::string>{"3", "0", "0"}));
    const auto females = r.text.Column(OverlayRun::Left + 120);
    EXPECT_EQ(std::count(females.begin(), females.end(), "Extinct"), 9);
    // The census heading follows the title; rows are 18 pixels apart.
    const int y0 = 5 + 19 + 5;
    EXPECT_EQ(r.Y("Census"), y0);
    EXPECT_EQ(r.text.Find(species[9].DisplayName)->y, y0 + 18);
    EXPECT_EQ(r.renderer.Overlays().PanelY, y0 + 18 * 13);
    EXPECT_EQ(r.run.HighlightColor, species[9].HistoryColor);
}

TEST(OverlayPanel, LegendNamesTheMarks) {
    OverlayRun r(false, false, true, false);
    r.Frame();
    const int y = 5 + 19 + 5;
    EXPECT_EQ(r.Y("Legend"), y);
    EXPECT_EQ(r.text.Column(OverlayRun::Left + 20), (std::vector<std::string>{"Female", "Competing", "Being Eaten"}));
    EXPECT_EQ(r.text.Column(OverlayRun::Left + 110), (std::vector<std::string>{"Male", "Eating", "Breeding"}));
    EXPECT_EQ(r.Y("Breeding"), y + 54);
    EXPECT_EQ(r.text.Find("Living"), nullptr);
}

TEST(OverlayPanel, HistoryRowsAreTrimmedFrom42To40AndNotAt41) {
    OverlayRun r(false, false, false, true);
    for (int i = 0; i < 40; ++i) r.run.BeginIteration();
    r.census()[0] = 3;
    r.Frame();
    EXPECT_EQ(r.run.HistoryRows().size(), 41u);
    r.run.BeginIteration();
    r.census()[0] = 3;
    r.Frame();
    EXPECT_EQ(r.run.HistoryRows().size(), 40u);
    // The census still counts into the newest row.
    EXPECT_EQ(&r.run.HistoryRows().back(), r.world().CensusCounts);
}

// The scale numbers written for a largest count, at `scale` pixels per
// creature (text is 13 pixels high), on a scene tall enough for all.
std::vector<std::string> ScaleNumbersAt(int maxCount, int scale) {
    OverlayRun r(false, false, false, true, 1000);
    r.run.BeginIteration();
    r.census()[4] = maxCount;
    r.renderer.Overlays().HistoryScale = scale;
    r.Frame();
    return r.text.Column(OverlayRun::Left - 16);
}

TEST(OverlayPanel, HistoryScaleNumbersAt25And30And60) {
    std::vector<std::string> upTo25;
    for (int n = 0; n <= 25; ++n) upTo25.push_back(std::to_string(n));
    EXPECT_EQ(ScaleNumbersAt(25, 13), upTo25);
    EXPECT_EQ(ScaleNumbersAt(30, 13), (std::vector<std::string>{"0", "2", "4", "6", "8", "10", "12", "14", "16", "18",
                                                                "20", "22", "24", "26", "28", "30"}));
    EXPECT_EQ(ScaleNumbersAt(60, 13),
              (std::vector<std::string>{"0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55", "60"}));
}

TEST(OverlayPanel, CrowdedScaleNumbersSkipThoseThatWouldOverlap) {
    // At 2 pixels per creature the multiples of 5 are 10 pixels apart: every
    // other one fits below the next.
    EXPECT_EQ(ScaleNumbersAt(60, 2), (std::vector<std::string>{"0", "10", "20", "30", "40", "50", "60"}));
    // Text 13 pixels high at 1 pixel per creature: 0, 15, 30, ...
    const auto crowded = ScaleNumbersAt(400, 1);
    ASSERT_GE(crowded.size(), 3u);
    EXPECT_EQ(crowded[1], "15");
    EXPECT_EQ(crowded[2], "30");
}

TEST(OverlayPanel, ScaleNumbersOfThreeDigitsEndLeftOfThePanel) {
    OverlayRun r(false, false, false, true, 1000);
    r.run.BeginIteration();
    r.census()[4] = 100;
    r.renderer.Overlays().HistoryScale = 3;
    r.Frame();
    const auto* hundred = r.text.Find("100");
    ASSERT_NE(hundred, nullptr);
    EXPECT_EQ(hundred->x, OverlayRun::Left - 2 - 18);  // 18 pixels wide
    EXPECT_EQ(r.text.Find("95")->x, OverlayRun::Left - 16);
}

TEST(OverlayPanel, HistoryStartsBelowTheTitleAndRescalesToTheLargestCount) {
    OverlayRun r(false, false, false, true);
    r.run.BeginIteration();
    r.census()[4] = 32;
    r.renderer.Overlays().HistoryScale = 2;
    r.Frame();
    EXPECT_EQ(r.Y("History"), 5 + 19 + 2);
    const auto* zero = r.text.Find("0");
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->y, 300 - 2);
    EXPECT_EQ(r.renderer.Overlays().HistoryScale, (300 - (5 + 19 + 2 + 18)) / 32);
    EXPECT_EQ(r.renderer.Overlays().PanelY, 300);

    // Nothing alive: only the number 0, and the scale becomes 15.
    r.census()[4] = 0;
    r.Frame();
    EXPECT_EQ(r.text.Column(OverlayRun::Left - 16), (std::vector<std::string>{"0"}));
    EXPECT_EQ(r.renderer.Overlays().HistoryScale, 15);
}

TEST(OverlayPanel, ASpeciesThatDiedOutVanishesFromTheGraphAtOnce) {
    OverlayRun r(false, false, false, true);
    const std::uint32_t colour = *ColorToPixel(r.settings.CreatureProperties[4].HistoryColor);
    auto linePixels = [&] {
        int n = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = OverlayRun::Left + 3; x < 400 - 4; ++x) n += r.window.Pixel(x, y) == colour;
        return n;
    };
    for (int i = 0; i < 5; ++i) {
        r.run.BeginIteration();
        r.census()[4] = 10;
    }
    r.Frame();
    EXPECT_GT(linePixels(), 10);
    r.run.BeginIteration();  // species 4 counted 0 in this frame
    r.Frame();
    EXPECT_EQ(linePixels(), 0);
}

TEST(OverlayPanel, SeparatorPenWidthCarriesOverFromThePreviousFrame) {
    // The title's opening separator at y = 0 takes the pen as it was left:
    // width 1 on a fresh canvas, 3 after a frame's panel sides.
    OverlayRun r(false, false, true, false);
    const std::uint32_t line = *ColorToPixel(clBlue);
    r.Frame();
    EXPECT_EQ(r.window.Pixel(OverlayRun::Left + 80, 0), line);
    EXPECT_NE(r.window.Pixel(OverlayRun::Left + 80, 1), line);
    r.Frame();
    EXPECT_EQ(r.window.Pixel(OverlayRun::Left + 80, 1), line);
}

TEST(OverlayPanel, NoOverlayDrawsNoPanel) {
    OverlayRun r(false, false, false, false);
    EXPECT_EQ(r.renderer.Layout().PanelWidth, 0);
    EXPECT_EQ(r.run.world().WorldMaxX, 400 / 32 - 1);
    r.Frame();
    EXPECT_TRUE(r.text.items.empty());
    for (int x = 0; x < 400; ++x) ASSERT_EQ(r.window.Pixel(x, 0), *ColorToPixel(clBlack)) << x;
}

}  // namespace
}  // namespace tavones
