// Windows takes a path outside its code page only as UTF-16: every option
// that names a file opens it by its UTF-16 path, whatever characters it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../../store/TempFolder.h"
#include "app/HostSystem.h"
#include "app/Program.h"
#include "gfx/win32/WideText.h"

namespace tavones {
namespace {

// Latin, Greek and a symbol: no single code page holds them all.
const std::string Unusual = "\xC3\x89t\xC3\xA9 \xCE\x94\xCE\xB5\xCE\xBB\xCF\x84\xCE\xB1 \xE2\x98\x8E";

int RunScr(std::vector<std::string> args) {
    args.insert(args.begin(), "Tavones Daro.scr");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::unique_ptr<HostSystem> host = MakeHostSystem();
    return RunProgram(static_cast<int>(args.size()), argv.data(), *host, nullptr);
}

std::filesystem::path Wide(const std::string& utf8) { return std::filesystem::path(WideFromUtf8(utf8)); }

std::string ReadAll(const std::string& utf8Path) {
    std::ifstream in(Wide(utf8Path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(NonAsciiPaths, TraceFrameSettingsAndContactSheetAreWrittenWhereTheyAreNamed) {
    TempFolder temp;
    const std::string folder = temp.Path() + "\\" + Unusual;
    ASSERT_TRUE(std::filesystem::create_directory(Wide(folder)));
    const std::string trace = folder + "\\trace " + Unusual + ".csv";
    const std::string frame = folder + "\\frame " + Unusual + ".png";
    const std::string settings = folder + "\\" + Unusual + ".ini";
    const std::string sheet = folder + "\\sheet " + Unusual + ".png";

    testing::internal::CaptureStdout();
    EXPECT_EQ(RunScr({"--headless", "--iterations", "3", "--seed", "1", "--size", "640x480", "--trace", trace,
                      "--frame", frame, "--settings", settings, "--save"}),
              0);
    testing::internal::GetCapturedStdout();
    const std::string rows = ReadAll(trace);
    EXPECT_TRUE(rows.starts_with("iteration,resets,total,")) << rows.substr(0, 40);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 4) << "a header and three steps";
    EXPECT_TRUE(ReadAll(frame).starts_with("\x89PNG"));
    EXPECT_NE(ReadAll(settings).find("[11 Properties]"), std::string::npos);

    EXPECT_EQ(RunScr({"--contact-sheet", sheet}), 0);
    EXPECT_TRUE(ReadAll(sheet).starts_with("\x89PNG"));
}

}  // namespace
}  // namespace tavones
