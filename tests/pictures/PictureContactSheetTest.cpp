/*
 * Renders every built-in picture onto one contact sheet and checks a single enlarged pixel of
 * picture 0 against the picture itself. The sheet is then written as a PNG and read back at the
 * same width. Writing into a directory that does not exist must fail.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "gfx/linux/FreeTypeFontSet.h"
#include "gfx/linux/LibPngFile.h"
#include "pictures/ImageList.h"
#include "pictures/PictureContactSheet.h"

namespace tavones {
namespace {

TEST(PictureContactSheet, ShowsEveryPictureEnlargedPixelForPixel) {
    const ImageList list;
    FreeTypeFontSet fonts;
    LibPngWriter png;
    const Bitmap sheet = RenderContactSheet(list, fonts);
    // Wider than ten sixteen-pixel pictures at five times scale.
    ASSERT_GT(sheet.Width(), 5 * 16 * 10);
    // Picture 0 sits at the top-left cell, five pixels per picture pixel;
    // find its first visible pixel there.
    const XpmImage& ogre = *list.Picture(0);
    int x = 0;
    while (ogre.Masked(x, 0)) ++x;
    const int left = 12, top = 12 + 30;
    for (int dy = 0; dy < 5; ++dy)
        for (int dx = 0; dx < 5; ++dx) EXPECT_EQ(sheet.Pixel(left + 5 * x + dx, top + dy), ogre.Image.Pixel(x, 0));

    const auto path = (std::filesystem::temp_directory_path() / "tavones_contact_sheet_test.png").string();
    std::string error;
    ASSERT_TRUE(WriteContactSheet(list, fonts, png, path, &error)) << error;
    Bitmap read;
    ASSERT_TRUE(ReadPng(path, read, &error)) << error;
    EXPECT_EQ(read.Width(), sheet.Width());
    std::filesystem::remove(path);
    EXPECT_FALSE(WriteContactSheet(list, fonts, png, "/nonexistent-dir/sheet.png", &error));
}

}  // namespace
}  // namespace tavones
