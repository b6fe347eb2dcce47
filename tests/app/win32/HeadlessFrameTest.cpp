#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/HostSystem.h"
#include "app/Program.h"
#include "saver/SceneLayout.h"
#include "sim/WorldGeometry.h"
#include "support/PngPixels.h"

namespace tavones {
namespace {

// The Windows program draws the grid exactly as the Linux one: the frame of
// the same run equals the Linux build's frame pixel for pixel left of the
// panel. The panel's text, and the history's scale labels just left of it,
// come from each system's own fonts and are not compared; the settings turn
// the creatures' energy numbers off for the same reason.
TEST(HeadlessFrame, TheGridEqualsTheLinuxBuildsFrame) {
    const std::string data = TAVONES_TEST_DATA_DIR "/frame/";
    const std::string frame = (std::filesystem::temp_directory_path() / "tavones-frame-test.png").string();
    std::vector<std::string> args = {"tavones-daro", "--headless", "--settings",   data + "no-energy-text.ini",
                                     "--seed",       "1",          "--iterations", "200",
                                     "--frame",      frame};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    const std::unique_ptr<HostSystem> host = MakeHostSystem();
    ASSERT_EQ(RunProgram(static_cast<int>(argv.size()), argv.data(), *host, nullptr), 0);

    PngImage expected, actual;
    ASSERT_TRUE(ReadPng(data + "no-energy-text.png", expected));
    ASSERT_TRUE(ReadPng(frame, actual));
    std::filesystem::remove(frame);
    ASSERT_EQ(actual.Width, expected.Width);
    ASSERT_EQ(actual.Height, expected.Height);
    const SceneLayout layout = ComputeLayout(expected.Width, expected.Height, true, false);
    const int compared = layout.PanelLeft - 2 * CellSize;
    ASSERT_GT(compared, expected.Width / 2);
    int differing = 0;
    for (int y = 0; y < expected.Height; ++y)
        for (int x = 0; x < compared; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * expected.Width + x;
            if (actual.Pixels[i] != expected.Pixels[i] && differing++ < 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << std::hex << actual.Pixels[i] << " instead of "
                              << expected.Pixels[i];
        }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace tavones
