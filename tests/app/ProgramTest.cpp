#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../store/TempFolder.h"
#include "app/CommandLine.h"
#include "app/DataModule.h"
#include "app/FrontEnd.h"
#include "app/HostSystem.h"
#include "app/Program.h"

namespace tavones {
namespace {

// Records what the program asked of it; the runs change one setting so the
// save at the end shows.
class FakeFrontEnd : public FrontEnd {
public:
    bool Windows = true;
    std::vector<std::string> Calls;
    std::vector<std::string> Errors;
    CommandLine SaverCommandLine;
    int Status = 0;
    // Prepare and the questions only the window system answers, in order.
    std::vector<std::string> Asked;
    CommandLine Prepared;

    bool CanOpenWindows() override { return Windows; }
    void Prepare(const CommandLine& commandLine) override {
        Asked.push_back("prepare");
        Prepared = commandLine;
    }
    int RunSettingsDialog(DataModule& data) override {
        Calls.push_back("dialog");
        data.CurrentSettings().SaverOptions.TimerTick = 17;
        return Status;
    }
    int RunSaver(DataModule& data, const CommandLine& commandLine) override {
        Calls.push_back("saver");
        SaverCommandLine = commandLine;
        data.CurrentSettings().SaverOptions.TimerTick = 18;
        return Status;
    }
    void ShowError(const std::string& message) override { Errors.push_back(message); }
    int ScreenWidth() override {
        Asked.push_back("screen");
        return 1280;
    }
    WindowHandle ForegroundWindow() override {
        Asked.push_back("foreground");
        return 4321;
    }
};

// How this system's messages begin: the program as the user starts it here.
std::string MessageStart() { return std::string(MakeHostSystem()->ProgramName()) + ": "; }

int RunWith(std::vector<std::string> args, FrontEnd* frontEnd) {
    args.insert(args.begin(), "tavones-daro");
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::unique_ptr<HostSystem> host = MakeHostSystem();
    return RunProgram(static_cast<int>(args.size()), argv.data(), *host, frontEnd);
}

// Whether this system's program takes --window, --window-id and --root
// (Windows refuses them as a command-line error).
bool HasDisplayOptions() { return MakeHostSystem()->HasDisplayOptions(); }

TEST(RunProgram, DispatchesByModeAndSavesAtTheEnd) {
    struct Case {
        std::vector<std::string> args;
        const char* call;
        bool saved;
    };
    const Case cases[] = {
        {{}, "dialog", true},          {{"/c:99"}, "dialog", true},    {{"/s"}, "saver", true},
        {{"--window"}, "saver", true}, {{"/p", "77"}, "saver", false}, {{"/a", "77"}, "", true},
    };
    for (const auto& c : cases) {
        if (c.args == std::vector<std::string>{"--window"} && !HasDisplayOptions()) continue;
        TempFolder temp;
        const std::string path = temp / "sub/s.ini";
        FakeFrontEnd frontEnd;
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--settings", path});
        EXPECT_EQ(RunWith(args, &frontEnd), 0) << c.call;
        EXPECT_EQ(frontEnd.Calls,
                  std::string(c.call).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call});
        EXPECT_EQ(std::filesystem::exists(path), c.saved) << c.call;
        if (c.saved) {
            const std::string text = TempFolder::Read(path);
            EXPECT_NE(text.find("Starting Count=33\n"), std::string::npos);  // Ant at 1280 pixels
        }
    }
}

TEST(RunProgram, TheSaverGetsTheWholeCommandLine) {
    TempFolder temp;
    FakeFrontEnd frontEnd;
    EXPECT_EQ(RunWith({"/s", "--seed", "5", "--settings", temp / "s.ini"}, &frontEnd), 0);
    EXPECT_EQ(frontEnd.SaverCommandLine.Seed, 5u);
    EXPECT_EQ(frontEnd.SaverCommandLine.Startup.SaverMode, smSaver);
    EXPECT_EQ(frontEnd.SaverCommandLine.Startup.OwnerWindow, 4321u);
    EXPECT_NE(TempFolder::Read(temp / "s.ini").find("Timer Tick=18\n"), std::string::npos);
}

// A toolkit picks its window system when first asked; it must know the run
// by then.
TEST(RunProgram, TheFrontEndIsPreparedBeforeTheWindowSystemIsAsked) {
    if (!HasDisplayOptions()) GTEST_SKIP() << "this system draws into no host's window";
    TempFolder temp;
    FakeFrontEnd frontEnd;
    EXPECT_EQ(RunWith({"--window-id", "99", "--settings", temp / "s.ini"}, &frontEnd), 0);
    EXPECT_EQ(frontEnd.Asked, (std::vector<std::string>{"prepare", "foreground", "screen"}));
    EXPECT_EQ(frontEnd.Prepared.Display, SaverDisplay::HostWindow);
    EXPECT_EQ(frontEnd.Prepared.DisplayWindow, 99u);

    FakeFrontEnd headless;
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunWith({"--headless", "--iterations", "0", "--settings", temp / "s.ini"}, &headless), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(headless.Asked.empty());
}

TEST(RunProgram, ASaveErrorIsShownWithAFullStop) {
    TempFolder temp;
    TempFolder::Write(temp / "file", "x");
    FakeFrontEnd frontEnd;
    EXPECT_EQ(RunWith({"/s", "--settings", temp / "file/s.ini"}, &frontEnd), 1);
    EXPECT_EQ(frontEnd.Errors, std::vector<std::string>{"Failed to create key " + (temp / "file") + "."});
}

// A screen-saver host owns the screen and the input: an error box there
// could wait for ever in front of nobody.
TEST(RunProgram, ASaveErrorUnderAHostThatOwnsInputGoesToStderrOnly) {
    if (!HasDisplayOptions()) GTEST_SKIP() << "this system draws into no host's window";
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--root"}, {"--window-id", "99"}}) {
        TempFolder temp;
        TempFolder::Write(temp / "file", "x");
        FakeFrontEnd frontEnd;
        std::vector<std::string> withSettings = args;
        withSettings.insert(withSettings.end(), {"--settings", temp / "file/s.ini"});
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunWith(withSettings, &frontEnd), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  MessageStart() + "Failed to create key " + (temp / "file") + ".\n");
        EXPECT_TRUE(frontEnd.Errors.empty()) << args[0];
    }
}

// The password change needs no window: it loads and saves with or without
// a display.
TEST(RunProgram, ThePasswordChangeRunsWithoutADisplay) {
    FakeFrontEnd noDisplay;
    noDisplay.Windows = false;
    for (FrontEnd* frontEnd : {static_cast<FrontEnd*>(nullptr), static_cast<FrontEnd*>(&noDisplay)}) {
        TempFolder temp;
        TempFolder::Write(temp / "s.ini", "; mine\n[Saver Options]\nTimer Tick=7\n");
        EXPECT_EQ(RunWith({"/a", "77", "--settings", temp / "s.ini"}, frontEnd), 0);
        const std::string text = TempFolder::Read(temp / "s.ini");
        EXPECT_NE(text.find("; mine\n"), std::string::npos);
        EXPECT_NE(text.find("Timer Tick=7\n"), std::string::npos);
        EXPECT_NE(text.find("[11 Properties]"), std::string::npos) << "saved at the end";
    }
    EXPECT_TRUE(noDisplay.Calls.empty());
}

TEST(RunProgram, WithoutWindowsOnlyHeadlessAndContactSheetRun) {
    TempFolder temp;
    FakeFrontEnd noDisplay;
    noDisplay.Windows = false;
    for (FrontEnd* frontEnd : {static_cast<FrontEnd*>(nullptr), static_cast<FrontEnd*>(&noDisplay)}) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{}, {"/s"}, {"/p", "5"}, {"/c"}, {"--root"}}) {
            if (args == std::vector<std::string>{"--root"} && !HasDisplayOptions()) continue;
            std::vector<std::string> withSettings = args;
            withSettings.insert(withSettings.end(), {"--settings", temp / "s.ini"});
            testing::internal::CaptureStderr();
            EXPECT_EQ(RunWith(withSettings, frontEnd), 2);
            EXPECT_NE(testing::internal::GetCapturedStderr().find("no windows"), std::string::npos);
        }
    }
    EXPECT_TRUE(noDisplay.Calls.empty());
    EXPECT_FALSE(std::filesystem::exists(temp / "s.ini"));
}

TEST(RunProgram, HelpVersionAndBadOptions) {
    FakeFrontEnd frontEnd;
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunWith({"--help"}, &frontEnd), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("--headless --iterations N"), std::string::npos);
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunWith({"--version"}, nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Tavones Daro " TAVONES_VERSION "\n");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--bogus"}, {"--window-id", "12x"}, {"--headless"}, {"--seed"}}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunWith(args, &frontEnd), 2);
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(message.starts_with(MessageStart())) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
    EXPECT_TRUE(frontEnd.Calls.empty());
}

}  // namespace
}  // namespace tavones
