// The saver as a user and as screen-saver hosts meet it: the real program
// on an Xvfb of the test's own, looked at through screenshots, driven with
// xdotool and host windows the test makes.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "ScreenChecks.h"
#include "XClient.h"
#include "XvfbServer.h"
#include "gfx/linux/LibPngFile.h"

namespace tavones::e2e {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
constexpr int PanelWidth = 170;

// Scrolling off, so the panel stays at the right edge where the test looks.
const char* const StillSettings = "[Saver Options]\nHoriz Scroll=0\nVert Scroll=0\n";

bool IsHostGrey(std::uint32_t p) { return (p & 0xFFFFFF) == 0x808080; }
// Neither the black background nor a host window's grey: creatures (their
// pictures, marks and energy numbers) or the panel.
bool IsDrawn(std::uint32_t p) { return (p & 0xFFFFFF) != 0 && !IsHostGrey(p); }
// The default line colour (navy): the panel's sides and separators.
bool IsLine(std::uint32_t p) { return (p & 0xFFFFFF) == 0x000080; }

// A side of the panel: the column left of `right` holding the most line
// pixels (the left side when `right` leaves out the right one).
int PanelSideColumn(const Bitmap& shot, int right) {
    int best = -1, most = 0;
    for (int x = 0; x < std::min(right, shot.Width()); ++x) {
        const int n = Count(shot, x, 0, x + 1, shot.Height(), IsLine);
        if (n > most) {
            most = n;
            best = x;
        }
    }
    return best;
}

class SaverEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tavones-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        fs::create_directories(dir_ / "config");
        fs::create_directories(dir_ / "runtime");
        fs::permissions(dir_ / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        settings_ = (dir_ / "settings.ini").string();
        log_ = (dir_ / "saver.log").string();
    }

    void TearDown() override {
        saver_.reset();
        xvfb_.reset();
        if (HasFailure()) {
            std::ifstream log(log_);
            std::stringstream text;
            text << log.rdbuf();
            std::printf("--- saver output ---\n%s--- end ---\n", text.str().c_str());
        }
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    void StartX(int width = ScreenWidth, int height = ScreenHeight) {
        xvfb_ = std::make_unique<XvfbServer>(width, height);
        ASSERT_TRUE(xvfb_->Running()) << "Xvfb did not start";
        x_ = std::make_unique<XClient>(xvfb_->Display());
        ASSERT_TRUE(x_->Connected());
    }

    std::map<std::string, std::string> Environment() const {
        return {{"DISPLAY", xvfb_->Display()},
                {"HOME", dir_.string()},
                {"XDG_CONFIG_HOME", (dir_ / "config").string()},
                {"XDG_RUNTIME_DIR", (dir_ / "runtime").string()},
                {"QT_QPA_PLATFORM", ""},
                {"WAYLAND_DISPLAY", ""},
                {"XSCREENSAVER_WINDOW", ""}};
    }

    void WriteSettings(const std::string& text) { std::ofstream(settings_) << text; }

    void StartSaver(std::vector<std::string> args, std::map<std::string, std::string> extraEnvironment = {}) {
        args.insert(args.begin(), TAVONES_EXE);
        args.push_back("--settings");
        args.push_back(settings_);
        std::map<std::string, std::string> environment = Environment();
        for (auto& [name, value] : extraEnvironment) environment[name] = value;
        saver_ = std::make_unique<ChildProcess>(args, environment, log_);
        ASSERT_TRUE(saver_->Started());
    }

    // xdotool with the test's display; true when it succeeded.
    bool XDoTool(std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        ChildProcess tool(args, Environment(), log_);
        return tool.WaitFor(10s) == 0;
    }

    bool XRandr(std::vector<std::string> args) {
        args.insert(args.begin(), "xrandr");
        ChildProcess tool(args, Environment(), log_);
        return tool.WaitFor(10s) == 0;
    }

    bool SettingsWritten() const { return fs::exists(settings_) && fs::file_size(settings_) > 100; }

    // The saver's window on the root: the top-level window that is mapped
    // and covers the screen.
    bool FullScreenShowsRun(Bitmap* picture = nullptr) {
        Bitmap shot = x_->Grab(x_->Root());
        const int panelLeft = ScreenWidth - PanelWidth;
        const bool panel = Count(shot, panelLeft, 0, ScreenWidth, ScreenHeight, IsText) > 300;
        const bool creatures = Count(shot, 0, 0, panelLeft, ScreenHeight, IsDrawn) > 300;
        if (picture != nullptr) *picture = shot;
        return panel && creatures;
    }

    // Whether the saver started the toolkit's window system (its platform
    // plugin is loaded): the full screen and hosts' windows need none.
    bool ToolkitStarted() const {
        std::stringstream maps;
        maps << std::ifstream("/proc/" + std::to_string(saver_->Pid()) + "/maps").rdbuf();
        return maps.str().find("platforms/libq") != std::string::npos;
    }

    fs::path dir_;
    std::string settings_;
    std::string log_;
    std::unique_ptr<XvfbServer> xvfb_;
    std::unique_ptr<XClient> x_;
    std::unique_ptr<ChildProcess> saver_;
};

TEST_F(SaverEndToEndTest, FullScreenShowsSceneAndPanelAndAClickClosesItAndSaves) {
    StartX();
    WriteSettings(StillSettings);
    StartSaver({"/s"});
    ASSERT_TRUE(WaitUntil([&] { return FullScreenShowsRun(); }, 15s)) << "no scene with panel on the screen";
    // Frames keep coming: the picture changes as the creatures move.
    const Bitmap first = x_->Grab(x_->Root());
    EXPECT_TRUE(WaitUntil(
        [&] {
            const Bitmap now = x_->Grab(x_->Root());
            return Count(now, 0, 0, ScreenWidth, ScreenHeight, [](std::uint32_t) { return true; }) ==
                       ScreenWidth * ScreenHeight &&
                   std::memcmp(now.Row(0), first.Row(0), sizeof(std::uint32_t) * ScreenWidth * ScreenHeight) != 0;
        },
        5s));
    std::remove(settings_.c_str());
    ASSERT_TRUE(XDoTool({"click", "1"}));
    EXPECT_EQ(saver_->WaitFor(10s), 0);
    EXPECT_TRUE(SettingsWritten());
}

// With no settings file the scene scrolls to the right, the panel with it.
// TAVONES_E2E_SCREENSHOT=FILE.png keeps the screen of this run, the
// README's picture of the saver.
TEST_F(SaverEndToEndTest, FullScreenAtTheDefaultSettingsScrolls) {
    StartX();
    StartSaver({"/s"});
    Bitmap shot;
    ASSERT_TRUE(WaitUntil(
        [&] {
            shot = x_->Grab(x_->Root());
            return Count(shot, 0, 0, ScreenWidth, ScreenHeight, IsText) > 300 &&
                   Count(shot, 0, 0, ScreenWidth, ScreenHeight,
                         [](std::uint32_t p) { return IsDrawn(p) && !IsText(p); }) > 300;
        },
        15s))
        << "no scene with panel on the screen";
    const int side = PanelSideColumn(shot, ScreenWidth);
    EXPECT_TRUE(WaitUntil([&] { return PanelSideColumn(x_->Grab(x_->Root()), ScreenWidth) != side; }, 5s))
        << "the panel stays at " << side;
    if (const char* path = std::getenv("TAVONES_E2E_SCREENSHOT")) {
        // A few seconds in, with some history drawn.
        std::this_thread::sleep_for(2s);
        WritePng(x_->Grab(x_->Root()), path);
    }
    saver_->Signal(SIGTERM);
    EXPECT_EQ(saver_->WaitFor(10s), 0);
}

TEST_F(SaverEndToEndTest, ThreeMouseEventsAreToleratedAndAKeyCloses) {
    StartX();
    StartSaver({"/s"});
    ASSERT_TRUE(WaitUntil([&] { return FullScreenShowsRun(); }, 15s));
    ASSERT_TRUE(XDoTool({"mousemove", "100", "100"}));
    ASSERT_TRUE(XDoTool({"mousemove", "200", "150"}));
    ASSERT_TRUE(XDoTool({"mousemove", "300", "200"}));
    EXPECT_FALSE(saver_->WaitFor(1s)) << "closed before the fourth mouse event";
    ASSERT_TRUE(XDoTool({"key", "space"}));
    EXPECT_EQ(saver_->WaitFor(10s), 0);
}

// A saver takes no text and has nothing for assistive technology to read:
// it loads no input method, and taking the focus starts no bus connection
// (Qt's would add a thread and a blocking call).
TEST_F(SaverEndToEndTest, FullScreenStartsNoInputMethodAndNoAccessibilityBus) {
    StartX();
    StartSaver({"/s"});
    ASSERT_TRUE(WaitUntil([&] { return FullScreenShowsRun(); }, 15s));
    std::this_thread::sleep_for(1s);
    std::vector<std::string> threads;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(saver_->Pid()) + "/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        threads.push_back(name);
    }
    ASSERT_FALSE(threads.empty());
    EXPECT_EQ(std::count(threads.begin(), threads.end(), "QDBusConnection"), 0);
    std::stringstream maps;
    maps << std::ifstream("/proc/" + std::to_string(saver_->Pid()) + "/maps").rdbuf();
    EXPECT_EQ(maps.str().find("platforminputcontexts"), std::string::npos);
    EXPECT_FALSE(ToolkitStarted());
    EXPECT_EQ(threads.size(), 1u);
}

TEST_F(SaverEndToEndTest, SigtermClosesAsInputDoesAndSaves) {
    StartX();
    StartSaver({"/s"});
    ASSERT_TRUE(WaitUntil([&] { return FullScreenShowsRun(); }, 15s));
    std::remove(settings_.c_str());
    saver_->Signal(SIGTERM);
    EXPECT_EQ(saver_->WaitFor(10s), 0);
    EXPECT_TRUE(SettingsWritten());
}

// The X server going away (the session ends) ends the run as input does:
// the settings are saved, nothing is lost.
TEST_F(SaverEndToEndTest, TheDisplayEndingClosesTheRunAndSaves) {
    StartX();
    StartSaver({"/s"});
    ASSERT_TRUE(WaitUntil([&] { return FullScreenShowsRun(); }, 15s));
    std::remove(settings_.c_str());
    x_.reset();
    xvfb_.reset();
    EXPECT_EQ(saver_->WaitFor(10s), 0);
    EXPECT_TRUE(SettingsWritten());
}

TEST_F(SaverEndToEndTest, AFailedSaveShowsTheErrorBoxAndEndsWithStatusOne) {
    StartX();
    // A settings file under a plain file: it cannot be read (defaults) nor
    // written.
    std::ofstream(dir_ / "blocker") << "not a folder\n";
    settings_ = (dir_ / "blocker" / "settings.ini").string();
    StartSaver({"/s"});
    ASSERT_TRUE(WaitUntil([&] { return FullScreenShowsRun(); }, 15s));
    ASSERT_TRUE(XDoTool({"click", "1"}));
    // The box is the only visible window left, captioned with the title.
    ASSERT_TRUE(WaitUntil(
        [&] {
            return XDoTool({"search", "--onlyvisible", "--name", "^Tavones Daro$"});
        },
        10s))
        << "no error box";
    EXPECT_FALSE(saver_->WaitFor(500ms)) << "ended without waiting for the error box";
    // Confirm the box; again if the key came before the box could take it.
    EXPECT_TRUE(WaitUntil(
        [&] {
            XDoTool({"search", "--onlyvisible", "--name", "^Tavones Daro$", "windowfocus", "key", "Return"});
            return saver_->WaitFor(500ms).has_value();
        },
        15s));
    EXPECT_EQ(saver_->WaitFor(0ms), 1);
}

TEST_F(SaverEndToEndTest, PreviewDrawsIntoTheHostWindowAndEndsWhenItIsDestroyed) {
    StartX();
    const std::uint32_t host = x_->CreateWindow(10, 10, 200, 150);
    StartSaver({"/p", std::to_string(host)});
    auto drawn = [&] {
        const Bitmap shot = x_->Grab(host);
        return !x_->Children(host).empty() && Count(shot, 0, 0, 200, 150, IsHostGrey) == 0 &&
               Count(shot, 0, 0, 200, 150, IsDrawn) > 20;
    };
    ASSERT_TRUE(WaitUntil(drawn, 15s)) << "no preview in the host window";
    // The host resizes its preview: the saver's child follows.
    x_->ResizeWindow(host, 300, 200);
    EXPECT_TRUE(WaitUntil(
        [&] {
            const std::vector<std::uint32_t> children = x_->Children(host);
            return !children.empty() && x_->Size(children[0]) == std::make_pair(300, 200);
        },
        5s));
    x_->DestroyWindow(host);
    EXPECT_EQ(saver_->WaitFor(10s), 0);
    EXPECT_FALSE(fs::exists(settings_)) << "the preview saved the settings";
}

TEST_F(SaverEndToEndTest, PreviewOfAWindowThatDoesNotExistEndsAtOnce) {
    StartX();
    StartSaver({"/p", "12345"});
    EXPECT_EQ(saver_->WaitFor(10s), 0);
    EXPECT_FALSE(fs::exists(settings_));
}

// A host's window that does not exist is the caller's mistake: said on
// stderr, status 2, and the settings file is not touched.
TEST_F(SaverEndToEndTest, HostWindowThatDoesNotExistEndsWithAMessageAndSavesNothing) {
    StartX();
    const std::vector<std::pair<std::vector<std::string>, std::map<std::string, std::string>>> runs = {
        {{"--window-id", "12345"}, {}},
        {{"--root"}, {{"XSCREENSAVER_WINDOW", "0x3039"}}},
    };
    for (const auto& [args, environment] : runs) {
        SCOPED_TRACE(args.front());
        StartSaver(args, environment);
        EXPECT_EQ(saver_->WaitFor(10s), 2);
        std::stringstream log;
        log << std::ifstream(log_).rdbuf();
        EXPECT_NE(log.str().find("the window 0x3039 does not exist"), std::string::npos) << log.str();
        EXPECT_FALSE(fs::exists(settings_));
    }
}

TEST_F(SaverEndToEndTest, HostWindowModeFillsTheHostsWindowIgnoresInputAndSavesOnSigterm) {
    StartX();
    const std::uint32_t host = x_->CreateWindow(0, 0, 640, 480);
    const std::uint32_t decoy = x_->CreateWindow(700, 0, 100, 100);
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%x", decoy);
    // --window-id wins over --root and the variable, as the host's settings
    // preview relies on.
    StartSaver({"--root", "--window-id", std::to_string(host)}, {{"XSCREENSAVER_WINDOW", hex}});
    auto drawn = [&] {
        const std::vector<std::uint32_t> children = x_->Children(host);
        const Bitmap shot = x_->Grab(host);
        return !children.empty() && x_->Size(children[0]) == std::make_pair(640, 480) &&
               Count(shot, 0, 0, 640, 480, IsHostGrey) == 0 && Count(shot, 0, 0, 640, 480, IsDrawn) > 100;
    };
    ASSERT_TRUE(WaitUntil(drawn, 15s)) << "the host's window was not filled";
    EXPECT_FALSE(ToolkitStarted());
    EXPECT_TRUE(x_->Children(decoy).empty());
    ASSERT_TRUE(XDoTool({"mousemove", "100", "100", "click", "1"}));
    ASSERT_TRUE(XDoTool({"key", "space"}));
    EXPECT_FALSE(saver_->WaitFor(1s)) << "input closed a run the host owns";
    std::remove(settings_.c_str());
    saver_->Signal(SIGTERM);
    EXPECT_EQ(saver_->WaitFor(10s), 0);
    EXPECT_TRUE(SettingsWritten());
}

// A host that resizes its window after the run began: the saver's window
// follows, and the scene it was laid out for is stretched to fill it.
TEST_F(SaverEndToEndTest, HostWindowResizedLaterIsFilledByTheStretchedScene) {
    StartX();
    WriteSettings(StillSettings);
    const std::uint32_t host = x_->CreateWindow(0, 0, 640, 480);
    StartSaver({"--window-id", std::to_string(host)});
    auto filled = [&](int width, int height, int panelLeft) {
        const std::vector<std::uint32_t> children = x_->Children(host);
        if (children.empty() || x_->Size(children[0]) != std::make_pair(width, height)) return false;
        const Bitmap shot = x_->Grab(host);
        return Count(shot, 0, 0, width, height, IsHostGrey) == 0 &&
               Count(shot, panelLeft, 0, width, height, IsText) > 50 &&
               Count(shot, 0, 0, panelLeft, height, IsDrawn) > 100;
    };
    ASSERT_TRUE(WaitUntil([&] { return filled(640, 480, 640 - PanelWidth); }, 15s));
    // The history's scale stands left of the panel from the first frame;
    // creatures come with the first step, a tick later.
    std::this_thread::sleep_for(500ms);
    x_->ResizeWindow(host, 960, 720);
    // The panel keeps its share of the width: 1.5 times as wide as laid out.
    const int panelLeft = (640 - PanelWidth) * 3 / 2;
    int side = -1;
    EXPECT_TRUE(WaitUntil(
        [&] {
            side = PanelSideColumn(x_->Grab(host), 960 - 20);
            return filled(960, 720, panelLeft) && std::abs(side - panelLeft) <= 2;
        },
        10s))
        << "the panel's side is at " << side << ", the scene's at " << panelLeft;
    saver_->Signal(SIGTERM);
    EXPECT_EQ(saver_->WaitFor(10s), 0);
}

TEST_F(SaverEndToEndTest, XScreenSaverVariableNamesTheWindowForRootOverAWaylandSession) {
    StartX();
    const std::uint32_t host = x_->CreateWindow(0, 0, 320, 240);
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%x", host);
    // Started by the host, the saver uses X11 even where the session asks Qt
    // for Wayland.
    StartSaver({"-root"}, {{"XSCREENSAVER_WINDOW", hex}, {"QT_QPA_PLATFORM", "wayland"}});
    ASSERT_TRUE(WaitUntil([&] { return Count(x_->Grab(host), 0, 0, 320, 240, IsDrawn) > 50; }, 15s));
    saver_->Signal(SIGINT);
    EXPECT_EQ(saver_->WaitFor(10s), 0);
    EXPECT_TRUE(SettingsWritten());
}

// The real host: XScreenSaver starts the saver as a hack on activation and
// ends it with SIGTERM on deactivation; the run saves its settings then.
// XScreenSaver refuses to run as root, so as root the test runs it as the
// unprivileged "nobody".
TEST_F(SaverEndToEndTest, XScreenSaverRunsItAsAHackAndItSavesWhenEnded) {
    if (access("/usr/bin/xscreensaver", X_OK) != 0) GTEST_SKIP() << "xscreensaver is not installed";
    StartX();
    WriteSettings(StillSettings);
    std::vector<std::string> asUser;
    if (geteuid() == 0) {
        asUser = {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
        for (const fs::path& p : {dir_, dir_ / "config", dir_ / "runtime", fs::path(settings_)})
            ASSERT_EQ(chown(p.c_str(), 65534, 65534), 0) << p;
        ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    }
    std::ofstream(dir_ / ".xscreensaver") << "mode: one\nselected: 0\ntimeout: 0:30:00\nlock: False\n"
                                             "splash: False\nfade: False\nunfade: False\n"
                                             "programs: \"Tavones Daro\" " TAVONES_EXE " --root --settings "
                                          << settings_ << " \\n\n";
    std::vector<std::string> daemon = asUser;
    daemon.insert(daemon.end(), {"xscreensaver", "-no-splash"});
    ChildProcess xscreensaver(daemon, Environment(), log_);
    ASSERT_TRUE(xscreensaver.Started());
    auto command = [&](const char* what) {
        std::vector<std::string> args = asUser;
        args.insert(args.end(), {"xscreensaver-command", what});
        ChildProcess tool(args, Environment(), log_);
        return tool.WaitFor(10s) == 0;
    };
    ASSERT_TRUE(WaitUntil([&] { return command("-activate"); }, 15s)) << "xscreensaver did not answer";
    ASSERT_TRUE(WaitUntil([&] { return FullScreenShowsRun(); }, 20s)) << "the hack showed no run";
    ASSERT_TRUE(command("-deactivate"));
    EXPECT_TRUE(WaitUntil([&] { return SettingsWritten(); }, 10s)) << "the hack did not save when ended";
    xscreensaver.Signal(SIGTERM);
    xscreensaver.WaitFor(5s);
}

TEST_F(SaverEndToEndTest, OrdinaryWindowClosesOnQOnlyAndSaves) {
    StartX();
    StartSaver({"--window"});
    auto window = [&]() -> std::uint32_t {
        for (std::uint32_t w : x_->Children(x_->Root()))
            if (x_->Viewable(w) && x_->Size(w).first >= 200) return w;
        return 0;
    };
    ASSERT_TRUE(
        WaitUntil([&] { return window() != 0 && Count(x_->Grab(window()), 0, 0, 4000, 4000, IsText) > 100; }, 15s));
    ASSERT_TRUE(XDoTool({"mousemove", "300", "300", "click", "1"}));
    ASSERT_TRUE(XDoTool({"key", "space"}));
    EXPECT_FALSE(saver_->WaitFor(1s)) << "ordinary input closed the window";
    ASSERT_TRUE(XDoTool({"key", "q"}));
    EXPECT_EQ(saver_->WaitFor(10s), 0);
    EXPECT_TRUE(SettingsWritten());
}

// A resize keeps the scene the window was laid out at and scales it in, so
// the panel's left side stays at its share of the width (a new layout would
// put it 170 pixels from the right edge).
TEST_F(SaverEndToEndTest, OrdinaryWindowScalesTheSceneWhenResized) {
    StartX();
    WriteSettings(StillSettings);
    StartSaver({"--window"});
    std::uint32_t window = 0;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (std::uint32_t w : x_->Children(x_->Root()))
                if (x_->Viewable(w) && x_->Size(w).first >= 200) window = w;
            if (window == 0) return false;
            // The panel, and creatures beside it: the first step has run.
            const Bitmap shot = x_->Grab(window);
            const int panelLeft = shot.Width() - PanelWidth;
            return Count(shot, panelLeft, 0, shot.Width(), shot.Height(), IsText) > 100 &&
                   Count(shot, 0, 0, panelLeft, shot.Height(), IsDrawn) > 300;
        },
        15s));
    const int width = x_->Size(window).first;
    ASSERT_TRUE(XDoTool({"windowsize", std::to_string(window), "600", "450"}));
    const int expected = (width - PanelWidth) * 600 / width;
    int side = -1;
    EXPECT_TRUE(WaitUntil(
        [&] {
            const Bitmap shot = x_->Grab(window);
            side = PanelSideColumn(shot, 600 - 20);
            return shot.Width() == 600 && shot.Height() == 450 && std::abs(side - expected) <= 2;
        },
        10s))
        << "the panel's side is at " << side << " of 600, the scene's at " << expected;
    saver_->Signal(SIGTERM);
    EXPECT_EQ(saver_->WaitFor(10s), 0);
}

// Scaling asked of the toolkit (QT_SCALE_FACTOR), or of every
// application by the desktop (Xft.dpi), is the toolkit's window's to do.
TEST_F(SaverEndToEndTest, HighDpiScalesTheLogicalSceneByWholePixels) {
    for (const bool byDesktop : {false, true}) {
        SCOPED_TRACE(byDesktop ? "Xft.dpi 192" : "QT_SCALE_FACTOR 2");
        StartX();
        WriteSettings(StillSettings);
        if (byDesktop) {
            x_->SetResources("Xft.antialias:\t1\nXft.dpi:\t192\n");
            StartSaver({"/s"});
        } else {
            StartSaver({"/s"}, {{"QT_SCALE_FACTOR", "2"}});
        }
        // A scene of 512 x 384 logical pixels, its panel 170 of them wide.
        Bitmap shot;
        ASSERT_TRUE(WaitUntil(
            [&] {
                shot = x_->Grab(x_->Root());
                return Count(shot, ScreenWidth - 2 * PanelWidth, 0, ScreenWidth - PanelWidth, ScreenHeight, IsText) >
                       300;
            },
            15s));
        EXPECT_TRUE(ToolkitStarted());
        // Nearest-pixel scaling: every scene pixel is a uniform 2 x 2 block.
        int blurred = 0;
        for (int y = 0; y + 1 < shot.Height(); y += 2)
            for (int x = 0; x + 1 < shot.Width(); x += 2) {
                const std::uint32_t p = shot.Pixel(x, y);
                if (shot.Pixel(x + 1, y) != p || shot.Pixel(x, y + 1) != p || shot.Pixel(x + 1, y + 1) != p) ++blurred;
            }
        EXPECT_EQ(blurred, 0);
        saver_->Signal(SIGTERM);
        EXPECT_EQ(saver_->WaitFor(10s), 0);
        saver_.reset();
        x_.reset();
        xvfb_.reset();
    }
}

TEST_F(SaverEndToEndTest, FullScreenCoversEveryScreenWithTheRunOnThePrimary) {
    // One X screen split into two monitors side by side, as a desktop with
    // two displays has.
    StartX(2 * ScreenWidth, ScreenHeight);
    const std::string half = std::to_string(ScreenWidth) + "/260x" + std::to_string(ScreenHeight) + "/195";
    if (!XRandr({"--setmonitor", "left", half + "+0+0", "screen"}) ||
        !XRandr({"--setmonitor", "right", half + "+" + std::to_string(ScreenWidth) + "+0", "none"}))
        GTEST_SKIP() << "xrandr cannot split the screen";
    WriteSettings(StillSettings);
    StartSaver({"/s"});
    Bitmap shot;
    ASSERT_TRUE(WaitUntil(
        [&] {
            shot = x_->Grab(x_->Root());
            return shot.Width() == 2 * ScreenWidth &&
                   Count(shot, ScreenWidth - PanelWidth, 0, ScreenWidth, ScreenHeight, IsText) > 300;
        },
        15s));
    // The second screen is black, not the desktop's background.
    EXPECT_TRUE(WaitUntil(
        [&] {
            shot = x_->Grab(x_->Root());
            return Count(shot, ScreenWidth, 0, 2 * ScreenWidth, ScreenHeight,
                         [](std::uint32_t p) { return (p & 0xFFFFFF) != 0; }) == 0;
        },
        5s));
    ASSERT_TRUE(XDoTool({"mousemove", std::to_string(ScreenWidth + 100), "100", "click", "1"}));
    EXPECT_EQ(saver_->WaitFor(10s), 0);
}

}  // namespace
}  // namespace tavones::e2e
