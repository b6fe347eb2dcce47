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

}  // namespace
}  // namespace tavones
