#include <gtest/gtest.h>
#include <zlib.h>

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

namespace tavones {
namespace {

struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;  // 0xRRGGBB
};

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           static_cast<unsigned char>(bytes[at + 3]);
}

// Reads an 8-bit RGB or RGBA PNG without interlacing (what both builds
// write), undoing all five row filters.
bool ReadPng(const std::string& path, Image& image) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 33 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return false;
    std::string packed;
    int channels = 0;
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = BigEndian(bytes, at);
        if (at + 12 + length > bytes.size()) return false;
        const std::string type = bytes.substr(at + 4, 4);
        if (type == "IHDR") {
            image.Width = static_cast<int>(BigEndian(bytes, at + 8));
            image.Height = static_cast<int>(BigEndian(bytes, at + 12));
            const int colour = static_cast<unsigned char>(bytes[at + 17]);
            if (bytes[at + 16] != 8 || bytes[at + 20] != 0 || (colour != 2 && colour != 6)) return false;
            channels = colour == 2 ? 3 : 4;
        } else if (type == "IDAT") {
            packed += bytes.substr(at + 8, length);
        }
        at += 12 + length;
    }
    const std::size_t stride = static_cast<std::size_t>(image.Width) * channels;
    std::vector<unsigned char> raw((stride + 1) * image.Height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (channels == 0 ||
        uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(packed.data()),
                   static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size())
        return false;
    std::vector<unsigned char> previous(stride), row(stride);
    image.Pixels.clear();
    for (int y = 0; y < image.Height; ++y) {
        const unsigned char* in = raw.data() + y * (stride + 1);
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= static_cast<std::size_t>(channels) ? row[i - channels] : 0;
            const int b = previous[i];
            const int c = i >= static_cast<std::size_t>(channels) ? previous[i - channels] : 0;
            int predicted = 0;
            switch (in[0]) {
                case 0:
                    break;
                case 1:
                    predicted = a;
                    break;
                case 2:
                    predicted = b;
                    break;
                case 3:
                    predicted = (a + b) / 2;
                    break;
                case 4: {
                    const int p = a + b - c;
                    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                    predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                    break;
                }
                default:
                    return false;
            }
            row[i] = static_cast<unsigned char>(in[1 + i] + predicted);
        }
        for (int x = 0; x < image.Width; ++x) {
            const unsigned char* p = row.data() + x * channels;
            image.Pixels.push_back(static_cast<std::uint32_t>(p[0]) << 16 | p[1] << 8 | p[2]);
        }
        previous = row;
    }
    return true;
}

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

    Image expected, actual;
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
