#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "FakePlatformServices.h"
#include "app/CommandLineError.h"
#include "app/CommandLineParser.h"
#include "app/HostSystem.h"
#include "app/LongOptionTable.h"
#include "app/OverrideOptionTable.h"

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
    CommandLine line = ParseArguments(args, lookup);
    RecordOwnerWindow(line, platform);
    return line;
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
        {{"\xC3\xA4"
          "c"},
         smHostSettings,
         0,
         Foreground},  // a multi-byte first character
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
    const CommandLine line =
        ParseAll({"--headless", "--iterations", "200", "--seed", "0x10", "--size", "1280x1024", "--settings", "s.ini",
                  "--trace", "t.csv", "--frame", "f.png", "--preview", "320X240", "--save"});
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
    EXPECT_EQ(ParseAll({"--"}).Startup.SaverMode, smSettings);  // nothing after it: no switch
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

// A value each option taking one accepts, for the tests that go through the
// whole table.
std::string SampleValue(const LongOption& option) {
    static const std::map<std::string, std::string> samples = {
        {"settings", "s.ini"}, {"seed", "1"},      {"window-id", "5"}, {"contact-sheet", "c.png"}, {"iterations", "1"},
        {"size", "10x10"},     {"trace", "t.csv"}, {"frame", "f.png"}, {"preview", "10x10"},       {"delay", "10000"},
    };
    const auto found = samples.find(option.Name);
    return found != samples.end() ? found->second : std::string();
}

// `args`, then the option (with a value when it takes one).
std::vector<std::string> With(std::vector<std::string> args, const LongOption& option) {
    args.push_back(std::string("--") + option.Name);
    if (option.Value != nullptr) args.push_back(SampleValue(option));
    return args;
}

std::string MessageOf(const std::vector<std::string>& args) {
    try {
        ParseAll(args);
    } catch (const CommandLineError& error) {
        return error.what();
    }
    return {};
}

TEST(ParseArguments, EachOptionIsCheckedByItsScope) {
    for (const LongOption& option : LongOptions()) {
        if (option.Value != nullptr) {
            ASSERT_FALSE(SampleValue(option).empty()) << option.Name << " needs a sample";
        }
        const std::string shown = std::string("--") + option.Name;
        const auto headless = With({"--headless", "--iterations", "1"}, option);
        switch (option.Scope) {
            case OptionScope::AnyRun:
            case OptionScope::WindowlessRun:
                break;
            case OptionScope::Display:
                EXPECT_EQ(MessageOf(headless), "--headless cannot be combined with --root, --window-id or --window")
                    << shown;
                EXPECT_EQ(ParseAll(With({}, option)).Startup.SaverMode, smSaver) << shown;
                break;
            case OptionScope::HeadlessOnly:
                EXPECT_EQ(MessageOf(With({}, option)), "option " + shown + " needs --headless");
                EXPECT_TRUE(ParseAll(headless).Headless) << shown;
                break;
            case OptionScope::RunSetting:
                EXPECT_FALSE(ParseAll(headless).SettingOverrides.empty()) << shown;
                [[fallthrough]];
            case OptionScope::WindowedRun:
                EXPECT_EQ(MessageOf(With({"/c"}, option)),
                          "option " + shown +
                              " applies only to a saver run (/s, /p, --root, --window-id, --window or --headless)");
                EXPECT_NO_THROW(ParseAll(With({"--root"}, option))) << shown;
                break;
        }
    }
    EXPECT_EQ(MessageOf({"--headless", "--iterations", "1", "--fps"}), "--fps needs a window; --headless has none");
}

// The help's entries, each from its synopsis to the next one, with runs of
// spaces and line ends made one space.
std::map<std::string, std::vector<std::string>> UsageEntries() {
    std::map<std::string, std::vector<std::string>> entries;
    std::istringstream in(UsageText(*MakeHostSystem()));
    std::string line;
    std::string current;
    while (std::getline(in, line)) {
        if (line.starts_with("  --")) {
            current = line.substr(2, line.find_first_of(" ,", 2) - 2);
            entries[current].push_back({});
        } else if (line.empty() || !line.starts_with("   ")) {
            current.clear();
            continue;
        }
        if (current.empty()) continue;
        std::istringstream words(line);
        std::string word;
        while (words >> word) entries[current].back() += (entries[current].back().empty() ? "" : " ") + word;
    }
    return entries;
}

std::string OneLine(const std::string& text) {
    std::istringstream words(text);
    std::string out;
    std::string word;
    while (words >> word) out += (out.empty() ? "" : " ") + word;
    return out;
}

TEST(UsageText, EveryOptionHasOneEntryWithItsHelp) {
    auto entries = UsageEntries();
    const std::unique_ptr<HostSystem> host = MakeHostSystem();
    for (const LongOption& option : LongOptions()) {
        const std::string shown = std::string("--") + option.Name;
        // A system without them leaves the window options out.
        if (option.Scope == OptionScope::Display && !host->HasDisplayOptions()) {
            EXPECT_EQ(entries.count(shown), 0u) << shown;
            continue;
        }
        ASSERT_EQ(entries[shown].size(), 1u) << shown;
        const std::string& entry = entries[shown].front();
        EXPECT_NE(entry.find(OneLine(option.Help)), std::string::npos) << entry;
        if (option.Which == LongOption::Id::Settings) {
            EXPECT_NE(entry.find(std::string(host->SettingsPlace())), std::string::npos) << entry;
        }
        if (option.Value != nullptr) {
            EXPECT_TRUE(entry.starts_with(shown + " " + option.Value)) << entry;
        }
        if (option.SingleHyphen) {
            EXPECT_NE(entry.find(", " + shown.substr(1)), std::string::npos) << entry;
        }
        entries.erase(shown);
    }
    for (const OverrideOption& option : OverrideOptions()) {
        const std::string shown = std::string("--") + option.Name;
        ASSERT_EQ(entries[shown].size(), 1u) << shown;
        entries.erase(shown);
    }
    for (const auto& [name, found] : entries) ADD_FAILURE() << "the help lists " << name << ", which is no option";
}

TEST(UsageText, ThePasswordChangeSaysWhereItWorks) {
    const std::unique_ptr<HostSystem> host = MakeHostSystem();
    const std::string usage = UsageText(*host);
    EXPECT_NE(usage.find("  /a WINDOW         change the screen-saver password (" +
                         std::string(host->PasswordChangeNote()) + ")\n"),
              std::string::npos)
        << usage;
}

TEST(UsageText, TheScrollDelayIsADelay) {
    const std::string usage = UsageText(*MakeHostSystem());
    EXPECT_NE(usage.find("  --scroll-delay N          Scroll every Nth step, 1 is fastest (1 to 21), default 4\n"),
              std::string::npos)
        << usage;
    // Long synopses put the help on a line of its own, at the same column
    // (the one long synopsis is a window option).
    if (MakeHostSystem()->HasDisplayOptions()) {
        EXPECT_NE(usage.find("  --window-id ID, -window-id ID\n                            draw into window ID"),
                  std::string::npos);
    }
}

TEST(DrawsIntoForeignWindow, OnlyRunsIntoWindowsOthersMade) {
    struct Case {
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        bool foreign;
    };
    const Case cases[] = {
        {{"/p", "1234"}, {}, true},
        {{"-P", "0x400007"}, {}, true},
        {{"--seed", "5", "/p", "7"}, {}, true},  // options may come first
        {{"/p", "window"}, {}, true},            // a preview, though of nothing
        {{"/p"}, {}, false},                     // no window: the full-screen saver
        {{"/s"}, {}, false},
        {{"/c"}, {}, false},
        {{}, {}, false},
        {{"--window"}, {}, false},
        {{"--root"}, {}, true},
        {{"-root"}, {{"XSCREENSAVER_WINDOW", "0x600008"}}, true},
        {{"-window-id", "0x600008"}, {}, true},
        {{"--window-id=42"}, {}, true},
        {{"--headless", "--iterations", "1"}, {}, false},
        {{"--contact-sheet", "c.png"}, {}, false},
        {{"--help", "--root"}, {}, false},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        EXPECT_EQ(DrawsIntoForeignWindow(ParseAll(c.args, c.env)), c.foreign) << shown;
    }
}

TEST(RecordOwnerWindow, AsksOnlyInTheModesThatKeepIt) {
    struct Case {
        std::vector<std::string> args;
        bool asks;
    };
    const Case cases[] = {
        {{"/s"}, true},
        {{"/c"}, true},
        {{"--root"}, true},
        {{"--window"}, true},
        {{}, false},
        {{"/p", "5"}, false},
        {{"/a", "5"}, false},
        {{"--headless", "--iterations", "1"}, false},
        {{"--contact-sheet", "c.png"}, false},
        {{"--help"}, false},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        CommandLine line = ParseArguments(c.args, [](const char*) { return std::optional<std::string>(); });
        EXPECT_EQ(line.Startup.OwnerWindow, 0u) << shown;  // parsing alone asks no window system
        FakePlatformServices platform;
        platform.Foreground = Foreground;
        RecordOwnerWindow(line, platform);
        EXPECT_EQ(platform.ForegroundQueries, c.asks ? 1 : 0) << shown;
        EXPECT_EQ(line.Startup.OwnerWindow, c.asks ? Foreground : 0u) << shown;
    }
}

}  // namespace
}  // namespace tavones
