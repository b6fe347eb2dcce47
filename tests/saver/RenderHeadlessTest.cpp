#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/HeadlessRunner.h"
#include "app/HostSystem.h"
#include "gfx/Bitmap.h"
#include "gfx/PixelColor.h"
#include "gfx/linux/LibPngFile.h"
#include "store/Defaults.h"

namespace tavones {
namespace {

struct HeadlessResult {
    int status;
    std::string err;
};

HeadlessResult RunWith(const HeadlessOptions& options) {
    Settings settings;
    RestoreDefaults(settings);
    for (auto& record : settings.CreatureProperties)
        record.StartingCount = ScaledStartingCount(record.StartingCount, options.Width);
    settings.SettingsLoaded = true;
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const std::unique_ptr<HostSystem> host = MakeHostSystem();
    const int status = RunHeadless(options, settings, *host, out, err);
    std::rewind(err);
    std::string text;
    for (int c; (c = std::fgetc(err)) != EOF;) text += static_cast<char>(c);
    std::fclose(out);
    std::fclose(err);
    return {status, text};
}

HeadlessOptions Options(const std::string& name) {
    HeadlessOptions o;
    o.Iterations = 12;
    o.Seed = 5;
    o.Width = 480;
    o.Height = 320;
    o.FrameFile = testing::TempDir() + name + ".png";
    return o;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(RenderHeadless, FrameIsTheScreenAtSizeWithThePanelOnTheDefaultBackground) {
    const HeadlessOptions o = Options("render-headless-frame");
    ASSERT_EQ(RunWith(o).status, 0);
    Bitmap frame;
    ASSERT_TRUE(ReadPng(o.FrameFile, frame));
    EXPECT_EQ(frame.Width(), 480);
    EXPECT_EQ(frame.Height(), 320);
    int line = 0, back = 0;
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 480; ++x) {
            line += frame.Pixel(x, y) == *ColorToPixel(DefaultSaverOptions().LineColor);
            back += frame.Pixel(x, y) == *ColorToPixel(DefaultSaverOptions().BackgroundColor);
        }
    EXPECT_GT(line, 320);  // at least the panel's sides
    EXPECT_GT(back, 480 * 320 / 3);
}

TEST(RenderHeadless, PreviewIsTheHostWindowsSize) {
    HeadlessOptions o = Options("render-headless-preview");
    o.Preview = HeadlessOptions::Size{150, 100};
    ASSERT_EQ(RunWith(o).status, 0);
    Bitmap frame;
    ASSERT_TRUE(ReadPng(o.FrameFile, frame));
    EXPECT_EQ(frame.Width(), 150);
    EXPECT_EQ(frame.Height(), 100);
}

TEST(RenderHeadless, DrawingPixelsLeavesTheTraceAsCountingDoes) {
    HeadlessOptions counted = Options("render-headless-unused");
    counted.FrameFile.clear();
    counted.Iterations = 60;
    counted.TraceFile = testing::TempDir() + "render-headless-counted.csv";
    HeadlessOptions drawn = Options("render-headless-drawn");
    drawn.Iterations = 60;
    drawn.TraceFile = testing::TempDir() + "render-headless-drawn.csv";
    ASSERT_EQ(RunWith(counted).status, 0);
    ASSERT_EQ(RunWith(drawn).status, 0);
    const std::string trace = ReadAll(counted.TraceFile);
    EXPECT_GT(trace.size(), 1000u);
    EXPECT_EQ(trace, ReadAll(drawn.TraceFile));
}

TEST(RenderHeadless, AFrameThatCannotBeWrittenFailsWithAMessage) {
    HeadlessOptions o = Options("no-such-dir/frame");
    const HeadlessResult r = RunWith(o);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(o.FrameFile), std::string::npos) << r.err;
}

}  // namespace
}  // namespace tavones
