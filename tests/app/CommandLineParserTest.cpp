#include <gtest/gtest.h>

#include <map>

#include "FakePlatformServices.h"
#include "app/CommandLineError.h"
#include "app/CommandLineParser.h"

namespace tavones {
namespace {

constexpr WindowHandle Foreground = 777;

StartupState Parse(const std::vector<std::string>& args) {
    FakePlatformServices platform;
    platform.Foreground = Foreground;
    return ParseCommandLine(args, platform);
}

CommandLine ParseAll(const std::vector<std::string>& args, std::map<std::string, std::string> env = {}) {
    FakePlatformServices platform;
    platform.Foreground = Foreground;
    const EnvironmentLookup lookup = [&env](const char* name) -> std::optional<std::string> {
        const auto found = env.find(name);
        if (found == env.end()) return std::nullopt;
        return found->second;
    };
    return ParseArguments(args, lookup, platform);
}

TEST(ParseCommandLine, ScreenSaverSwitches) {
    struct Case {
        std::vector<std::string> args;
        tSaverMode mode;
        WindowHandle parent;
        WindowHandle owner;
    };
    const Case cases[] = {
        {{}, smSettings, 0, 0},
        {{"/c"}, smHostSettings, 0, Foreground},
        {{"/C"}, smHostSettings, 0, Foreground},
        {{"/c:1234"}, smHostSettings, 0, Foreground},
        {{"/c", "1234"}, smHostSettings, 0, Foreground},
        {{"/configure"}, smHostSettings, 0, Foreground},
        {{"xc"}, smHostSettings, 0, Foreground},  // the first character is dropped whatever it is
        {{"/p", "1234"}, smPreview, 1234, 0},
        {{"-P", "0x10"}, smPreview, 16, 0},
        {{"/p", "1234", "extra"}, smPreview, 0, 0},  // second argument only read when exactly two
        {{"/p", "window"}, smPreview, 0, 0},
        {{"/p", "4294967296"}, smPreview, 0, 0},  // overflows 32 bits
        {{"/p", "99999999999999999999"}, smPreview, 0, 0},
        {{"/p", ""}, smPreview, 0, 0},
        {{"/p", "-1"}, smPreview, 0xFFFFFFFF, 0},  // a negative handle keeps its bits
        {{"/p"}, smSaver, 0, Foreground},
        {{"/p:1234"}, smSaver, 0, Foreground},
        {{"/a"}, smSaver, 0, Foreground},
        {{"/a", "55"}, smChangePassword, 55, 0},
        {{"/a", "x"}, smChangePassword, 0, 0},
        {{"/s"}, smSaver, 0, Foreground},
        {{"/S"}, smSaver, 0, Foreground},
        {{"-s"}, smSaver, 0, Foreground},
        {{"s"}, smSaver, 0, Foreground},
        {{"/"}, smSaver, 0, Foreground},
        {{""}, smSaver, 0, Foreground},
        {{"/x"}, smSaver, 0, Foreground},
        {{"\xC3\xA4""c"}, smHostSettings, 0, Foreground},  // a multi-byte first character
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& a : c.args) shown += "[" + a + "]";
        const StartupState state = Parse(c.args);
        EXPECT_EQ(state.SaverMode, c.mode) << shown;
        EXPECT_EQ(state.ParentWindow, c.parent) << shown;
        EXPECT_EQ(state.OwnerWindow, c.owner) << shown;
        EXPECT_EQ(state.IsPreview, c.mode == smPreview) << shown;
    }
}

TEST(ParseCommandLine, AsksForTheForegroundWindowOnlyWhenItIsRecorded) {
    FakePlatformServices platform;
    ParseCommandLine({"/p", "5"}, platform);
    ParseCommandLine({}, platform);
    EXPECT_EQ(platform.ForegroundQueries, 0);
    ParseCommandLine({"/s"}, platform);
    EXPECT_EQ(platform.ForegroundQueries, 1);
}

TEST(ParseArguments, ScreenSaverSwitchesMixWithLongOptions) {
    const CommandLine line = ParseAll({"/p", "--settings", "my.ini", "42", "--seed=7"});
    EXPECT_EQ(line.Startup.SaverMode, smPreview);
    EXPECT_EQ(line.Startup.ParentWindow, 42u);
    EXPECT_EQ(line.SettingsFile, "my.ini");
    EXPECT_EQ(line.Seed, 7u);
    EXPECT_EQ(line.Display, SaverDisplay::Standard);
}

TEST(ParseArguments, XScreenSaverDisplays) {
    struct Case {
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        SaverDisplay display;
        WindowHandle window;
    };
    const Case cases[] = {
        {{"--root"}, {}, SaverDisplay::RootWindow, 0},
        {{"-root"}, {}, SaverDisplay::RootWindow, 0},
        {{"-root"}, {{"XSCREENSAVER_WINDOW", "0x2a00007"}}, SaverDisplay::HostWindow, 0x2a00007},
        {{"-root"}, {{"XSCREENSAVER_WINDOW", ""}}, SaverDisplay::RootWindow, 0},
        {{"--window-id", "12345"}, {}, SaverDisplay::HostWindow, 12345},
        {{"-window-id", "0xABC"}, {}, SaverDisplay::HostWindow, 0xABC},
        {{"--window-id=99", "--root"}, {{"XSCREENSAVER_WINDOW", "5"}}, SaverDisplay::HostWindow, 99},
        {{"--window-id", "0xFFFFFFFF"}, {}, SaverDisplay::HostWindow, 0xFFFFFFFF},
        {{"--window"}, {}, SaverDisplay::OrdinaryWindow, 0},
        {{"-window"}, {}, SaverDisplay::OrdinaryWindow, 0},
    };
    for (const auto& c : cases) {
        const CommandLine line = ParseAll(c.args, c.env);
        EXPECT_EQ(line.Startup.SaverMode, smSaver) << c.args[0];
        EXPECT_EQ(line.Display, c.display) << c.args[0];
        EXPECT_EQ(line.DisplayWindow, c.window) << c.args[0];
        EXPECT_EQ(line.Startup.OwnerWindow, Foreground) << c.args[0];
        EXPECT_FALSE(line.Startup.IsPreview);
    }
}

TEST(ParseArguments, HeadlessOptions) {
    const CommandLine line = ParseAll({"--headless", "--iterations", "200", "--seed", "0x10", "--size", "1280x1024",
                                       "--settings", "s.ini", "--trace", "t.csv", "--frame", "f.png", "--preview",
                                       "320X240", "--save"});
    ASSERT_TRUE(line.Headless);
    const HeadlessOptions& h = *line.Headless;
    EXPECT_EQ(h.Iterations, 200);
    EXPECT_EQ(h.Seed, 16u);
    EXPECT_EQ(h.Width, 1280);
    EXPECT_EQ(h.Height, 1024);
    EXPECT_EQ(h.SettingsFile, "s.ini");
    EXPECT_EQ(h.TraceFile, "t.csv");
    EXPECT_EQ(h.FrameFile, "f.png");
    ASSERT_TRUE(h.Preview);
    EXPECT_EQ(h.Preview->Width, 320);
    EXPECT_EQ(h.Preview->Height, 240);
    EXPECT_TRUE(h.Save);

    const CommandLine plain = ParseAll({"--headless", "--iterations", "0"});
    ASSERT_TRUE(plain.Headless);
    EXPECT_EQ(plain.Headless->Width, 1024);
    EXPECT_EQ(plain.Headless->Height, 768);
    EXPECT_FALSE(plain.Headless->Seed);
    EXPECT_FALSE(plain.Headless->Preview);
    EXPECT_FALSE(plain.Headless->Save);
    EXPECT_EQ(ParseAll({"--seed", "18446744073709551615", "/s"}).Seed, UINT64_MAX);
}

TEST(ParseArguments, HelpVersionAndContactSheet) {
    EXPECT_TRUE(ParseAll({"--help"}).ShowHelp);
    EXPECT_TRUE(ParseAll({"--version"}).ShowVersion);
    EXPECT_TRUE(ParseAll({"--headless", "--help"}).ShowHelp);  // help wins over a missing --iterations
    EXPECT_EQ(ParseAll({"--contact-sheet", "sheet.png"}).ContactSheetFile, "sheet.png");
    // After "--" everything is a screen-saver switch.
    const CommandLine afterEnd = ParseAll({"--", "--window"});
    EXPECT_EQ(afterEnd.Startup.SaverMode, smSaver);
    EXPECT_EQ(afterEnd.Display, SaverDisplay::Standard);
}

TEST(ParseArguments, ProblemsAreOneLineErrors) {
    const std::vector<std::string> bad[] = {
        {"--bogus"},
        {"--Root"},
        {"--seed"},
        {"--seed", "-1"},
        {"--seed", "18446744073709551616"},
        {"--seed", "12abc"},
        {"--seed="},
        {"--root=1"},
        {"--window-id", "0"},
        {"--window-id", "4294967296"},
        {"--window-id", "12x"},
        {"--window-id", "-5"},
        {"--window-id"},
        {"-root"},  // with an XSCREENSAVER_WINDOW that is no number, see below
        {"--headless"},
        {"--headless", "--iterations", "ten"},
        {"--headless", "--iterations", "-1"},
        {"--headless", "--iterations", "0x10"},
        {"--headless", "--iterations", "1", "--size", "0x768"},
        {"--headless", "--iterations", "1", "--size", "1024"},
        {"--headless", "--iterations", "1", "--size", "1024x768x2"},
        {"--headless", "--iterations", "1", "--size", "99999x768"},
        {"--headless", "--iterations", "1", "--preview", "x"},
        {"--headless", "--iterations", "1", "/s"},
        {"--headless", "--iterations", "1", "--root"},
        {"--headless", "--iterations", "1", "--contact-sheet", "a.png"},
        {"--iterations", "5"},
        {"--save", "/s"},
        {"--window", "--root"},
        {"--root", "/p", "5"},
    };
    for (const auto& args : bad) {
        std::string shown;
        for (const auto& a : args) shown += a + " ";
        try {
            ParseAll(args, {{"XSCREENSAVER_WINDOW", "not-a-window"}});
            ADD_FAILURE() << "accepted: " << shown;
        } catch (const CommandLineError& error) {
            const std::string message = error.what();
            EXPECT_FALSE(message.empty()) << shown;
            EXPECT_EQ(message.find('\n'), std::string::npos) << shown;
        }
    }
}

TEST(ParseArguments, MessagesNameTheProblem) {
    const auto messageOf = [](const std::vector<std::string>& args) {
        try {
            ParseAll(args);
        } catch (const CommandLineError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(messageOf({"--bogus"}), "unknown option '--bogus'");
    EXPECT_EQ(messageOf({"--seed"}), "option --seed needs a value");
    EXPECT_EQ(messageOf({"--window-id", "abc"}), "invalid window id 'abc' for --window-id");
    EXPECT_EQ(messageOf({"--headless"}), "--headless needs --iterations N");
}

}  // namespace
}  // namespace tavones
