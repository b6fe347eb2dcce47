#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "../store/TempFolder.h"

namespace tavones {
namespace {

struct Outcome {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Runs the built program with `arguments` (already quoted for the shell),
// without a display, and collects what it printed.
Outcome RunProgramFile(const TempFolder& temp, const std::string& arguments) {
    const std::string out = temp / "stdout";
    const std::string err = temp / "stderr";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" TAVONES_EXE "' " + arguments +
                                " >'" + out + "' 2>'" + err + "' </dev/null";
    const int raw = std::system(command.c_str());
    Outcome outcome;
    outcome.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.Out = TempFolder::Read(out);
    outcome.Err = TempFolder::Read(err);
    return outcome;
}

TEST(Executable, ExitStatusesAndMessages) {
    TempFolder temp;
    const Outcome help = RunProgramFile(temp, "--help");
    EXPECT_EQ(help.Status, 0);
    EXPECT_NE(help.Out.find("--window-id ID"), std::string::npos);

    const Outcome bad = RunProgramFile(temp, "--frobnicate");
    EXPECT_EQ(bad.Status, 2);
    EXPECT_EQ(bad.Err, "tavones-daro: unknown option '--frobnicate' (try --help)\n");

    // Window modes without a display end with a message, not a crash.
    const Outcome noDisplay = RunProgramFile(temp, "/s --settings '" + (temp / "s.ini") + "'");
    EXPECT_EQ(noDisplay.Status, 2);
    EXPECT_NE(noDisplay.Err.find("no windows can be shown"), std::string::npos);
}

TEST(Executable, HeadlessSavesOnlyWhenAsked) {
    TempFolder temp;
    const std::string path = temp / "config dir/Tavones Daro.ini";
    const Outcome run =
        RunProgramFile(temp, "--headless --iterations 2 --seed 1 --size 1280x720 --settings '" + path + "'");
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_FALSE(std::filesystem::exists(path));

    const Outcome saved =
        RunProgramFile(temp, "--headless --iterations 2 --seed 1 --size 1280x720 --save --settings '" + path + "'");
    EXPECT_EQ(saved.Status, 0) << saved.Err;
    EXPECT_NE(TempFolder::Read(path).find("[1 Properties]\nGeneset=1\n"), std::string::npos);

    TempFolder::Write(temp / "file", "x");
    const Outcome failed =
        RunProgramFile(temp, "--headless --iterations 1 --save --settings '" + (temp / "file/s.ini") + "'");
    EXPECT_EQ(failed.Status, 1);
    EXPECT_EQ(failed.Err, "tavones-daro: Failed to create key " + (temp / "file") + ".\n");
}

}  // namespace
}  // namespace tavones
