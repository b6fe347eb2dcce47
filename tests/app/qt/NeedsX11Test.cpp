#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/CommandLineParser.h"
#include "app/qt/SaverLaunch.h"

namespace tavones {
namespace {

TEST(NeedsX11Test, OnlyRunsThatNameX11WindowsInsistOnX11) {
    struct Case {
        std::vector<std::string> args;
        const char* xscreensaverWindow;
        bool needs;
    };
    const Case cases[] = {
        {{"/p", "1234"}, nullptr, true},
        {{"--root"}, nullptr, true},
        {{"/s"}, nullptr, false},
        {{"--window"}, nullptr, false},
        {{}, nullptr, false},
        {{"/s"}, "0x600008", true},  // run by XScreenSaver, whose windows are X11's
        {{"/s"}, "", false},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        const CommandLine commandLine =
            ParseArguments(c.args, [](const char*) { return std::optional<std::string>(); });
        EXPECT_EQ(NeedsX11(commandLine, c.xscreensaverWindow), c.needs)
            << line << (c.xscreensaverWindow ? c.xscreensaverWindow : "");
    }
}

// The saver's own X11 window is for full-screen and host runs on X11 that
// ask nothing of the toolkit; the rest goes to the toolkit's window.
TEST(WantsToolkitWindowTest, OnlyAnX11RunThatAsksNoScalingGoesWithoutTheToolkit) {
    struct Case {
        std::vector<std::string> args;
        std::map<std::string, std::string> environment;
        bool wantsToolkit;
    };
    const std::map<std::string, std::string> x11 = {{"DISPLAY", ":0"}};
    auto with = [&](std::map<std::string, std::string> more) {
        more.insert(x11.begin(), x11.end());
        return more;
    };
    const Case cases[] = {
        {{"/s"}, x11, false},
        {{"--root"}, x11, false},
        {{"/s"}, {}, true},  // no X11 display
        {{"/s"}, {{"DISPLAY", ""}}, true},
        {{"/c"}, x11, true},          // the settings dialog
        {{"/p", "1234"}, x11, true},  // a preview: not the saver mode
        {{"/s"}, with({{"WAYLAND_DISPLAY", "wayland-0"}}), true},
        {{"--root"}, with({{"WAYLAND_DISPLAY", "wayland-0"}}), false},  // a host's X11 window
        {{"/s"}, with({{"WAYLAND_DISPLAY", "wayland-0"}, {"XSCREENSAVER_WINDOW", "0x600008"}}), false},
        {{"/s"}, with({{"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "xcb"}}), false},
        {{"/s"}, with({{"QT_QPA_PLATFORM", "offscreen"}}), true},
        {{"/s"}, with({{"QT_QPA_PLATFORM", ""}}), false},
        {{"/s"}, with({{"QT_SCALE_FACTOR", "2"}}), true},
        {{"--root"}, with({{"QT_SCREEN_SCALE_FACTORS", "1.5"}}), true},
        {{"/s"}, with({{"QT_SCALE_FACTOR", ""}}), false},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        for (const auto& [name, value] : c.environment) line += name + "=" + value + " ";
        const CommandLine commandLine =
            ParseArguments(c.args, [](const char*) { return std::optional<std::string>(); });
        const auto lookup = [&c](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found != c.environment.end() ? found->second.c_str() : nullptr;
        };
        EXPECT_EQ(WantsToolkitWindow(commandLine, lookup), c.wantsToolkit) << line;
    }
}

}  // namespace
}  // namespace tavones
