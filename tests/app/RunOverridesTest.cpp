// Settings given on the command line for one saver run: what the parser
// accepts, and that the end-of-run save keeps the file's values.
#include <gtest/gtest.h>

#include <map>

#include "../store/TempFolder.h"
#include "app/CommandLineError.h"
#include "app/CommandLineParser.h"
#include "app/DataModule.h"
#include "app/FrontEnd.h"
#include "app/HostSystem.h"
#include "app/OverrideOptionTable.h"
#include "app/Program.h"
#include "app/RunOverrides.h"
#include "store/Defaults.h"

namespace tavones {
namespace {

CommandLine ParseAll(const std::vector<std::string>& args) {
    return ParseArguments(args, [](const char*) { return std::optional<std::string>(); });
}

using Overrides = std::vector<std::pair<std::string, std::string>>;

Overrides OverridesOf(const CommandLine& line) {
    Overrides out;
    for (const auto& o : line.SettingOverrides) {
        EXPECT_EQ(o.Section, "Saver Options");
        out.emplace_back(o.Name, o.Value);
    }
    return out;
}

TEST(RunOverrideOptions, ParseToSettingsFileValues) {
    struct Case {
        std::vector<std::string> args;
        Overrides expected;
    };
    const Case cases[] = {
        {{"--root", "--timer-tick", "5"}, {{"Timer Tick", "5"}}},
        {{"--root", "--timer-tick=20", "--max-creatures", "20000"},
         {{"Timer Tick", "20"}, {"Maximum Number Of Creatures", "20000"}}},
        {{"--window", "--evolution", "--no-show-legend"}, {{"Evolution", "1"}, {"Show Legend", "0"}}},
        {{"--window-id", "9", "--horiz-scroll-dir", "left", "--vert-scroll-dir=down"},
         {{"Horiz Scroll Dir is Left", "1"}, {"Vert Scroll Dir is Up", "0"}}},
        {{"--root", "--scroll-delay", "21", "--static-cycles", "1"},
         {{"Scroll Delay", "21"}, {"Auto Recreate Stable Iterations", "1"}}},
        {{"/s", "--no-auto-recreate"}, {{"Auto Recreate", "0"}}},
        {{"/p", "77", "--vert-scroll"}, {{"Vert Scroll", "1"}}},
        {{"--headless", "--iterations", "1", "--horiz-scroll-step", "100"}, {{"Horiz Scroll Step", "100"}}},
        // XScreenSaver's frame delay in microseconds: the tick with the nearest interval.
        {{"--root", "--delay", "0"}, {{"Timer Tick", "20"}}},  // 25 ms is the fastest
        {{"--root", "--delay", "20000"}, {{"Timer Tick", "20"}}},
        {{"--root", "--delay", "80000"}, {{"Timer Tick", "10"}}},  // 50 ms beats 111 ms by 1 ms
        {{"--root", "--delay", "81000"}, {{"Timer Tick", "9"}}},
        {{"--root", "--delay", "142000"}, {{"Timer Tick", "7"}}},
        {{"--root", "--delay", "10000000"}, {{"Timer Tick", "1"}}},
    };
    for (const auto& c : cases) {
        const CommandLine line = ParseAll(c.args);
        EXPECT_EQ(OverridesOf(line), c.expected) << c.args.back();
    }
    EXPECT_TRUE(ParseAll({"--root", "--fps"}).ShowFrameRate);
    EXPECT_FALSE(ParseAll({"--root"}).ShowFrameRate);
}

TEST(RunOverrideOptions, BadValuesAndWrongModesAreErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"--root", "--timer-tick", "0"},
        {"--root", "--timer-tick", "21"},
        {"--root", "--timer-tick", "-3"},
        {"--root", "--timer-tick", "ten"},
        {"--root", "--timer-tick"},
        {"--root", "--scroll-delay", "22"},
        {"--root", "--max-creatures", "0"},
        {"--root", "--max-creatures", "99999999999999999999"},
        {"--root", "--vert-scroll-step", "101"},
        {"--root", "--horiz-scroll-dir", "up"},
        {"--root", "--evolution=1"},
        {"--root", "--no-timer-tick"},
        {"--root", "--no-horiz-scroll-dir"},
        {"--root", "--delay", "10000001"},
        {"--root", "--delay", "-1"},
        {"--evolution"},  // the settings dialog saves what it shows
        {"/c", "--timer-tick", "5"},
        {"/a", "5", "--no-evolution"},
        {"--fps"},
        {"--headless", "--iterations", "1", "--fps"},
        {"--contact-sheet", "x.png", "--evolution"},
    };
    for (const auto& args : cases) {
        EXPECT_THROW(ParseAll(args), CommandLineError) << args.back();
    }
}

TEST(RunOverrideOptions, UsageListsEveryOptionWithItsDefault) {
    const std::string usage = UsageText(*MakeHostSystem());
    for (const auto& option : OverrideOptions()) {
        const std::string name = std::string("--") + option.Name;
        const auto at = usage.find("  " + name + (option.Shape == OverrideOption::Form::Switch ? "," : " "));
        ASSERT_NE(at, std::string::npos) << name;
        const char* help = option.Help != nullptr ? option.Help : option.Label;
        const std::string line = usage.substr(at, usage.find('\n', usage.find(help, at)) - at);
        EXPECT_NE(line.find(help), std::string::npos) << line;
    }
    EXPECT_NE(usage.find("Simulation speed (1 to 20), default 10\n"), std::string::npos);
    EXPECT_NE(usage.find("Evolve species that die out, default off\n"), std::string::npos);
}

TEST(RunOverrides, RestoreBringsBackWhatTheFileSaid) {
    tSaverOptions options{};
    options.TimerTick = 7;
    options.ShowLegend = options.ShowCensus = options.ShowHistory = options.ShowActivity = true;
    options.AnyOverlay = true;
    options.HorizScrollPos = 3;
    RunOverrides overrides;
    overrides.Apply({{"Saver Options", "Timer Tick", "15"},
                     {"Saver Options", "Show Legend", "0"},
                     {"Saver Options", "Show Census", "0"},
                     {"Saver Options", "Show History", "0"},
                     {"Saver Options", "Show Activity", "0"},
                     {"Saver Options", "Timer Tick", "3"},  // the later one wins
                     {"Saver Options", "No Such Value", "1"},
                     {"1 Properties", "Min Energy", "5"}},
                    options);
    EXPECT_EQ(options.TimerTick, 3);
    EXPECT_FALSE(options.AnyOverlay);
    options.HorizScrollPos = 9;  // the run's own changes stay
    overrides.Restore(options);
    EXPECT_EQ(options.TimerTick, 7);
    EXPECT_TRUE(options.ShowLegend && options.ShowActivity && options.AnyOverlay);
    EXPECT_EQ(options.HorizScrollPos, 9);
}

// A saver run that checks it sees the overrides and changes a species, as
// evolution would.
class EvolvingFrontEnd : public FrontEnd {
public:
    int SeenTimerTick = 0;
    bool SeenEvolution = false;
    bool CanOpenWindows() override { return true; }
    int RunSettingsDialog(DataModule&) override { return 0; }
    int RunSaver(DataModule& data, const CommandLine&) override {
        SeenTimerTick = data.CurrentSettings().SaverOptions.TimerTick;
        SeenEvolution = data.CurrentSettings().SaverOptions.Evolution;
        data.CurrentSettings().CreatureProperties[3].MinEnergy = 123;
        return 0;
    }
    void ShowError(const std::string&) override {}
    int ScreenWidth() override { return 1024; }
    WindowHandle ForegroundWindow() override { return 0; }
};

int RunWith(std::vector<std::string> args, FrontEnd* frontEnd) {
    args.insert(args.begin(), "tavones-daro");
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::unique_ptr<HostSystem> host = MakeHostSystem();
    return RunProgram(static_cast<int>(args.size()), argv.data(), *host, frontEnd);
}

TEST(RunOverrides, TheEndOfRunSaveKeepsTheFileValuesAndTheRunsChanges) {
    TempFolder temp;
    const std::string path = temp / "s.ini";
    TempFolder::Write(path, "[Saver Options]\nTimer Tick=7\nEvolution=0\n");
    EvolvingFrontEnd frontEnd;
    ASSERT_EQ(RunWith({"/s", "--timer-tick", "19", "--evolution", "--settings", path}, &frontEnd), 0);
    EXPECT_EQ(frontEnd.SeenTimerTick, 19);
    EXPECT_TRUE(frontEnd.SeenEvolution);
    const std::string saved = TempFolder::Read(path);
    EXPECT_NE(saved.find("Timer Tick=7\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Evolution=0\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("[3 Properties]"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Min Energy=123\n"), std::string::npos) << saved;
}

TEST(RunOverrides, AHeadlessSaveKeepsTheFileValues) {
    TempFolder temp;
    const std::string path = temp / "s.ini";
    TempFolder::Write(path, "[Saver Options]\nMaximum Number Of Creatures=300\nShow Census=0\n");
    testing::internal::CaptureStdout();
    ASSERT_EQ(RunWith({"--headless", "--iterations", "3", "--seed", "1", "--save", "--max-creatures", "40",
                       "--show-census", "--settings", path},
                      nullptr),
              0);
    testing::internal::GetCapturedStdout();
    const std::string saved = TempFolder::Read(path);
    EXPECT_NE(saved.find("Maximum Number Of Creatures=300\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Show Census=0\n"), std::string::npos) << saved;
}

}  // namespace
}  // namespace tavones
