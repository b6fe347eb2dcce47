#include <gtest/gtest.h>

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
        {{"-P", "0x400007"}, nullptr, true},
        {{"/p"}, nullptr, false},  // no window: the full-screen saver
        {{"/s"}, nullptr, false},
        {{"--window"}, nullptr, false},
        {{}, nullptr, false},
        {{"--root"}, nullptr, true},
        {{"-root"}, nullptr, true},
        {{"-window-id", "0x600008"}, nullptr, true},
        {{"--window-id=42"}, nullptr, true},
        {{"/s"}, "0x600008", true},
        {{"/s"}, "", false},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        EXPECT_EQ(NeedsX11(c.args, c.xscreensaverWindow), c.needs) << line << (c.xscreensaverWindow ? c.xscreensaverWindow : "");
    }
}

}  // namespace
}  // namespace tavones
