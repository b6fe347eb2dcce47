// --fps: the meter's figures and their line under the panel's title.
#include <gtest/gtest.h>

#include "RenderFakes.h"
#include "pictures/ImageList.h"
#include "saver/FrameRateMeter.h"
#include "saver/SaverRun.h"
#include "saver/SceneRenderer.h"
#include "store/Defaults.h"

namespace tavones {
namespace {

TEST(FrameRateMeter, FramesAndProcessorTimePerSecondOfWallTime) {
    struct Case {
        int intervalMs;     // between frames
        int cpuPerFrameMs;  // processor time each frame took
        int frames;
        const char* text;
    };
    const Case cases[] = {
        {50, 5, 20, "FPS 20.0  CPU 10%"}, {25, 25, 40, "FPS 40.0  CPU 100%"},  // one core busy throughout
        {30, 0, 34, "FPS 33.3  CPU 0%"},  // the first window of a second or more: 34 frames in 1020 ms
        {1000, 2, 1, "FPS 1.0  CPU 0%"},  {999, 1, 1, ""},  // under a second: nothing to show yet
    };
    for (const auto& c : cases) {
        FrameRateMeter meter;
        std::int64_t wall = 5000;
        std::int64_t cpu = 700;
        meter.Frame(wall, cpu);
        for (int i = 0; i < c.frames; ++i) meter.Frame(wall += c.intervalMs, cpu += c.cpuPerFrameMs);
        EXPECT_EQ(meter.Text(), c.text) << c.intervalMs;
    }
}

TEST(FrameRateMeter, AClockThatGoesBackStartsAgain) {
    FrameRateMeter meter;
    meter.Frame(10000, 0);
    meter.Frame(11000, 0);
    EXPECT_EQ(meter.Text(), "FPS 1.0  CPU 0%");
    meter.Frame(500, 0);  // earlier than the window's start: a new window, the old text stays
    meter.Frame(1000, 0);
    EXPECT_EQ(meter.Text(), "FPS 1.0  CPU 0%");
    meter.Frame(1500, 0);
    EXPECT_EQ(meter.Text(), "FPS 2.0  CPU 0%");
}

// A 400x300 run with recorded texts, as the overlay tests draw it.
struct PanelRun {
    PanelRun() {
        RestoreDefaults(settings);
        settings.SettingsLoaded = true;
        settings.SaverOptions.VertScroll = settings.SaverOptions.HorizScroll = false;
        clock.now = 1000;
        run.InitRun(1);
        renderer.InitRun();
        window.SetSize(400, 300);
        renderer.StartDisplay(run, 400, 300, &window);
        // Every frame writes all its texts: the recorded ones are the panel's.
        renderer.SetDamageTracking(false);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            text.items.clear();
            clock.now += 50;
            renderer.RenderFrame(run);
        }
    }
    int Y(std::string_view label) {
        const auto* item = text.Find(label);
        return item ? item->y : -1;
    }

    Settings settings;
    FakeClock clock;
    test::FakeTimeOfDay timeOfDay;
    test::RecordingText text;
    ImageList pictures;
    SceneRenderer renderer{settings, pictures, clock, timeOfDay, &text, false};
    SaverRun run{settings, clock, renderer};
    Bitmap window;
};

TEST(FrameRate, ALineUnderTheTitleOnlyWhenAskedFor) {
    PanelRun plain;
    plain.Frames(25);
    PanelRun withFps;
    withFps.renderer.ShowFrameRate(true);
    withFps.Frames(25);

    // The load is the test's own real processor time: only its form is known.
    const test::RecordingText::Item* line = nullptr;
    for (const auto& item : withFps.text.items)
        if (item.text.starts_with("FPS 20.0  CPU ") && item.text.ends_with("%")) line = &item;
    ASSERT_NE(line, nullptr);
    EXPECT_GT(line->y, withFps.Y("Tavones Daro"));
    EXPECT_EQ(line->x, withFps.text.Find("Tavones Daro")->x);
    EXPECT_EQ(withFps.Y("Run For"), plain.Y("Run For") + OverlayPanel::RowHeight);
    for (const auto& item : plain.text.items) EXPECT_FALSE(item.text.starts_with("FPS")) << item.text;

    withFps.renderer.ShowFrameRate(false);
    withFps.Frames(1);
    EXPECT_EQ(withFps.Y("Run For"), plain.Y("Run For"));
}

}  // namespace
}  // namespace tavones
