// The panel read as a user reads it, with the system's own fonts: no text
// runs into the next column, and the history graph stays in its area.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "RenderFakes.h"
#include "app/HostSystem.h"
#include "gfx/FontSource.h"
#include "gfx/PixelColor.h"
#include "pictures/ImageList.h"
#include "saver/HistoryScale.h"
#include "saver/PanelColumns.h"
#include "saver/SaverRun.h"
#include "saver/SceneGrid.h"
#include "saver/SceneRenderer.h"
#include "store/Defaults.h"

namespace tavones {
namespace {

using test::FakeTimeOfDay;

// A run of `width` x `height` whose frames are drawn whole, without scrolling.
struct PanelRun {
    PanelRun(int width, int height, TextRenderer* text, bool history, int startingCount = -1)
        : renderer{settings, pictures, clock, timeOfDay, text, false} {
        RestoreDefaults(settings);
        settings.SettingsLoaded = true;
        tSaverOptions& o = settings.SaverOptions;
        o.VertScroll = o.HorizScroll = false;
        o.BackgroundColor = clBlack;
        o.LineColor = clBlue;
        o.ShowHistory = history;
        o.MaxCreatures = 20000;
        for (auto& s : settings.CreatureProperties)
            s.StartingCount = startingCount >= 0 ? startingCount : ScaledStartingCount(s.StartingCount, width);
        clock.now = 1000;
        run.InitRun(7);
        renderer.InitRun();
        window.SetSize(width, height);
        renderer.StartDisplay(run, width, height, &window);
        renderer.SetDamageTracking(false);
    }

    Settings settings;
    FakeClock clock;
    FakeTimeOfDay timeOfDay;
    ImageList pictures;
    SceneRenderer renderer;
    SaverRun run{settings, clock, renderer};
    Bitmap window;
};

std::unique_ptr<TextRenderer> SystemFonts() { return MakeHostSystem()->Fonts().OpenFonts(); }

// The system's fonts, noting where each text is drawn.
class NotingText : public TextRenderer {
public:
    explicit NotingText(TextRenderer& fonts) : fonts_(fonts) {}
    struct Drawn {
        int x, y, height;
        FontStyle style;
    };
    std::vector<Drawn> drawn;

    int TextWidth(FontStyle style, int size, std::string_view utf8) override {
        return fonts_.TextWidth(style, size, utf8);
    }
    int TextHeight(FontStyle style, int size) override { return fonts_.TextHeight(style, size); }
    void DrawText(Bitmap& target, int x, int y, FontStyle style, int size, std::uint32_t pixel,
                  std::string_view utf8) override {
        drawn.push_back({x, y, fonts_.TextHeight(style, size), style});
        fonts_.DrawText(target, x, y, style, size, pixel, utf8);
    }
    Rect InkBox(FontStyle style, int size, std::string_view utf8) override { return fonts_.InkBox(style, size, utf8); }
    Rect DifferenceBox(FontStyle style, int size, std::string_view a, std::string_view b) override {
        return fonts_.DifferenceBox(style, size, a, b);
    }

private:
    TextRenderer& fonts_;
};

TEST(PanelReadability, TheWidestRowsKeepAGapOfBackgroundBeforeEveryColumn) {
    const std::unique_ptr<TextRenderer> fonts = SystemFonts();
    NotingText text(*fonts);
    constexpr int Width = 800, Height = 700;
    PanelRun r(Width, Height, &text, false, 0);
    // The widest a name may be, in wide letters, and counts as long as the
    // limits allow; the statistics at their longest.
    for (auto& s : r.settings.CreatureProperties) s.DisplayName = "WWWWWWWWWWWW";
    r.run.IterationCount = 2147483647;
    r.run.ResetCount = 2147483647;
    World& w = r.run.world();
    w.PopulationTotal = 20000;
    w.BornCount = w.DiedCount = w.EatenCount = 2147483647;
    for (int s = 0; s < SpeciesCount; ++s) {
        (*w.CensusCounts)[static_cast<std::size_t>(s)] = 9999 - s;
        w.MaleCounts[static_cast<std::size_t>(s)] = 9999;
        w.FemaleCounts[static_cast<std::size_t>(s)] = 9999;
    }
    r.clock.now = 1000 + 99LL * 3600 * 1000 + 59 * 60000 + 59000;
    r.renderer.RenderFrame(r.run);

    const int left = Width - OverlayPanelWidth;
    const std::uint32_t background = *ColorToPixel(clBlack);
    const std::uint32_t line = *ColorToPixel(clBlue);
    using namespace PanelColumns;
    int checked = 0;
    for (const NotingText::Drawn& d : text.drawn) {
        // Headings span the panel above their rows: only the rows' texts
        // have columns to keep to.
        if (d.style == FontStyle::Bold || d.x < left) continue;
        // The next thing in the row: the next text, the census picture
        // after a count, or the panel's side.
        int next = left + (d.x == left + CensusCount ? CensusPicture : PanelEnd);
        for (const NotingText::Drawn& e : text.drawn)
            if (e.y == d.y && e.x > d.x) next = std::min(next, e.x);
        for (int x = next - ColumnGap; x < next; ++x) {
            for (int y = d.y; y < d.y + d.height; ++y) {
                const std::uint32_t p = r.window.Pixel(x, y);
                ++checked;
                if (p == background || p == line) continue;
                FAIL() << "ink at " << x - left << "," << y << " before the column at " << next - left
                       << " of the text at " << d.x - left;
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

// Every species starting with 500 on 1024x768 soon counts more creatures
// than the graph has pixels: what the graph draws differs from a run
// without it only below the legend, frame after frame.
TEST(PanelReadability, TheHistoryGraphNeverLeavesItsArea) {
    const std::unique_ptr<TextRenderer> fonts = SystemFonts();
    constexpr int Width = 1024, Height = 768;
    PanelRun with(Width, Height, fonts.get(), true, 500);
    PanelRun without(Width, Height, fonts.get(), false, 500);
    const int left = Width - OverlayPanelWidth;
    bool belowOnePixel = false;
    for (int step = 0; step < 60; ++step) {
        with.clock.now += 50;
        without.clock.now += 50;
        with.run.TimerFired();
        without.run.TimerFired();
        const int top = without.renderer.Overlays().PanelY;
        for (int y = 0; y < top; ++y) {
            for (int x = left; x < Width; ++x) {
                if (with.window.Pixel(x, y) == without.window.Pixel(x, y)) continue;
                FAIL() << "the graph reached " << x - left << "," << y << " above its top " << top << " at step "
                       << step;
            }
        }
        belowOnePixel = belowOnePixel || with.renderer.Overlays().HistoryCreaturesPerPixel > 1;
    }
    EXPECT_TRUE(belowOnePixel) << "the counts never outgrew the graph";
}

TEST(PanelReadability, CrowdedGraphsNumberTheirScaleInRoundSteps) {
    EXPECT_EQ(NextCreaturesPerPixel(700, 100, 600), 1);
    EXPECT_EQ(NextCreaturesPerPixel(700, 100, 601), 2);
    EXPECT_EQ(NextCreaturesPerPixel(700, 100, 6000), 10);
    EXPECT_EQ(NextCreaturesPerPixel(100, 100, 5), 1);  // no room at all: nothing to share
    const struct {
        int perPixel, height;
        long long step;
    } steps[] = {{2, 13, 50}, {4, 13, 100}, {10, 13, 500}, {40, 13, 1000}, {77, 13, 5000}, {1000, 13, 50000}};
    for (const auto& s : steps) EXPECT_EQ(ScaleNumberStep(s.perPixel, s.height), s.step) << s.perPixel;

    test::RecordingText text;
    PanelRun r(400, 300, &text, true, 0);
    tSaverOptions& o = r.settings.SaverOptions;
    o.ShowActivity = o.ShowCensus = o.ShowLegend = false;  // the graph alone, under the title
    r.run.BeginIteration();
    (*r.run.world().CensusCounts)[4] = 2000;
    r.renderer.RenderFrame(r.run);  // sets the scale for the next frame
    text.items.clear();
    r.renderer.RenderFrame(r.run);
    ASSERT_GT(r.renderer.Overlays().HistoryCreaturesPerPixel, 1);
    const long long step = ScaleNumberStep(r.renderer.Overlays().HistoryCreaturesPerPixel, 13);
    std::vector<std::string> numbers;  // everything written left of the panel
    for (const auto& item : text.items)
        if (item.x < 400 - OverlayPanelWidth) numbers.push_back(item.text);
    ASSERT_GE(numbers.size(), 2u);
    for (const std::string& n : numbers) EXPECT_EQ(std::stoll(n) % step, 0) << n;
}

}  // namespace
}  // namespace tavones
