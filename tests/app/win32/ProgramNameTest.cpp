// The Windows program calls itself by the file the user starts, in --help
// and in every message; never by the Linux program's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../store/TempFolder.h"
#include "app/HostSystem.h"
#include "app/Program.h"
#include "app/win32/Win32FrontEnd.h"

namespace tavones {
namespace {

struct Outcome {
    int Status;
    std::string Out;
    std::string Err;
};

Outcome RunScr(std::vector<std::string> args) {
    args.insert(args.begin(), "Tavones Daro.scr");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::unique_ptr<HostSystem> host = MakeHostSystem();
    Win32FrontEnd frontEnd(*host);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = RunProgram(static_cast<int>(args.size()), argv.data(), *host, &frontEnd);
    return {status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

TEST(ProgramName, HelpAndMessagesNameTheScreenSaversFile) {
    EXPECT_EQ(MakeHostSystem()->ProgramName(), "Tavones Daro.scr");

    const Outcome help = RunScr({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Out.starts_with("Usage: \"Tavones Daro.scr\" [SWITCH [WINDOW]] [OPTIONS]\n")) << help.Out;
    EXPECT_EQ(help.Out.find("tavones-daro"), std::string::npos);
    // Only what works here, and the settings where this system keeps them.
    EXPECT_EQ(help.Out.find("--window-id"), std::string::npos);
    EXPECT_EQ(help.Out.find("XDG_CONFIG_HOME"), std::string::npos);
    EXPECT_NE(help.Out.find("HKEY_CURRENT_USER\\software\\zandrel\\Tavones Daro"), std::string::npos) << help.Out;

    TempFolder temp;
    const std::string settings = temp / "s.ini";
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"--window", "--settings", settings}, 2, "--window, --window-id and --root are not available on Windows"},
        {{"--frobnicate"}, 2, "unknown option '--frobnicate' (try --help)"},
        {{"--headless", "--iterations", "1", "--trace", temp / "no folder\\t.csv"}, 1, "cannot write the trace file"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunScr(c.args);
        EXPECT_EQ(run.Status, c.status) << c.args[0];
        EXPECT_TRUE(run.Err.starts_with(std::string("Tavones Daro.scr: ") + c.message)) << run.Err;
        EXPECT_EQ(run.Err.find("tavones-daro"), std::string::npos) << run.Err;
    }
}

}  // namespace
}  // namespace tavones
