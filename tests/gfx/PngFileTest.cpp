#include <gtest/gtest.h>

#include <filesystem>

#include "gfx/Bitmap.h"
#include "gfx/linux/LibPngFile.h"

namespace tavones {
namespace {

TEST(PngFile, WritesWhatReadsBack) {
    Bitmap b(3, 2);
    b.SetPixel(0, 0, 0xFF123456u);
    b.SetPixel(2, 1, 0xFF000000u);
    const auto path = (std::filesystem::temp_directory_path() / "tavones_png_test.png").string();
    std::string error;
    ASSERT_TRUE(WritePng(b, path, &error)) << error;
    Bitmap read;
    ASSERT_TRUE(ReadPng(path, read, &error)) << error;
    ASSERT_EQ(read.Width(), 3);
    ASSERT_EQ(read.Height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(read.Pixel(x, y), b.Pixel(x, y));
    std::filesystem::remove(path);
}

TEST(PngFile, ReportsFailures) {
    std::string error;
    EXPECT_FALSE(WritePng(Bitmap(2, 2), "/nonexistent-dir/x/picture.png", &error));
    EXPECT_NE(error.find("/nonexistent-dir/x/picture.png"), std::string::npos);
    EXPECT_FALSE(WritePng(Bitmap(), (std::filesystem::temp_directory_path() / "empty.png").string(), &error));
    Bitmap read;
    EXPECT_FALSE(ReadPng("/nonexistent-dir/picture.png", read, &error));
    EXPECT_FALSE(ReadPng(__FILE__, read, &error));  // not a PNG
}

}  // namespace
}  // namespace tavones
