#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gfx/Bitmap.h"
#include "gfx/win32/ZlibPngWriter.h"
#include "support/PngPixels.h"

namespace tavones {
namespace {

std::string TempFile(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

TEST(ZlibPngWriter, WritesEveryPixelOpaque) {
    for (const auto& [width, height] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{257, 5}}) {
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                bitmap.SetPixel(x, y,
                                0x7F000000u | (static_cast<std::uint32_t>(x * 0x010203 + y * 0x302010) & 0xFFFFFFu));
        const std::string path = TempFile("tavones-png-test.png");
        std::string error;
        ZlibPngWriter writer;
        ASSERT_TRUE(writer.WritePng(bitmap, path, &error)) << error;
        PngImage read;
        ASSERT_TRUE(ReadPng(path, read));
        std::filesystem::remove(path);
        ASSERT_EQ(read.Width, width);
        ASSERT_EQ(read.Height, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(read.Pixels[static_cast<std::size_t>(y * width + x)], bitmap.Pixel(x, y) & 0xFFFFFFu)
                    << x << "," << y;
    }
}

TEST(ZlibPngWriter, RefusesWhatItCannotWrite) {
    ZlibPngWriter writer;
    std::string error;
    EXPECT_FALSE(writer.WritePng(Bitmap(), TempFile("tavones-empty.png"), &error));
    EXPECT_NE(error.find("empty"), std::string::npos);
    EXPECT_FALSE(writer.WritePng(Bitmap(2, 2), TempFile("no-such-folder\\x.png"), &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
    EXPECT_FALSE(writer.WritePng(Bitmap(2, 2), TempFile("no-such-folder\\y.png"), nullptr));
}

}  // namespace
}  // namespace tavones
