#include <gtest/gtest.h>

#include <climits>

#include "gfx/Bitmap.h"
#include "pictures/ImageList.h"
#include "pictures/PictureTable.h"

namespace tavones {
namespace {

constexpr std::uint32_t White = 0xFFFFFFFFu;
constexpr std::uint32_t Black = 0xFF000000u;

class PictureList : public ::testing::Test {
protected:
    ImageList list;
};

TEST_F(PictureList, HoldsTheSixtyFiveBuiltInPictures) {
    EXPECT_TRUE(list.LoadErrors().empty()) << list.LoadErrors().front();
    ASSERT_EQ(list.Count(), 65);
    EXPECT_EQ(list.Width(), 16);
    EXPECT_EQ(list.Height(), 16);
    for (int i = 0; i < list.Count(); ++i) {
        const XpmImage* p = list.Picture(i);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->Masked(0, 15)) << "picture " << i << ": the bottom-left pixel keys transparency";
        int visible = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) visible += !p->Masked(x, y);
        EXPECT_GT(visible, 16) << "picture " << i;
        EXPECT_FALSE(PictureSubject(i).empty());
    }
    EXPECT_EQ(PictureSubject(51), "pink pig");
    EXPECT_EQ(list.Picture(65), nullptr);
    EXPECT_EQ(list.Picture(-1), nullptr);
}

TEST_F(PictureList, GetBitmapMakesSixteenSquareAndDrawsThroughTheMask) {
    Bitmap fresh(3, 40);
    list.GetBitmap(11, fresh);
    ASSERT_EQ(fresh.Width(), 16);
    ASSERT_EQ(fresh.Height(), 16);
    EXPECT_EQ(fresh.Pixel(0, 15), White);  // masked: the new bitmap's white

    Bitmap black(16, 16);
    black.Fill(Black);
    list.GetBitmap(11, black);  // right size already: drawn over what is there
    EXPECT_EQ(black.Pixel(0, 15), Black);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (!list.Picture(11)->Masked(x, y)) {
                EXPECT_EQ(black.Pixel(x, y), list.Picture(11)->Image.Pixel(x, y));
            }

    Bitmap untouched(16, 16);
    untouched.Fill(Black);
    list.GetBitmap(65, untouched);
    list.GetBitmap(INT_MIN, untouched);
    EXPECT_EQ(untouched.Pixel(8, 8), Black);
}

TEST_F(PictureList, DrawClipsAtAnyPoint) {
    Bitmap b(8, 8);
    b.Fill(Black);
    for (const auto& [x, y] : {std::pair{INT_MAX, INT_MAX}, std::pair{INT_MIN, INT_MIN}, std::pair{INT_MAX, 0},
                               std::pair{0, INT_MIN}, std::pair{-16, -16}, std::pair{8, 8}}) {
        list.Draw(b, x, y, 0);
    }
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(b.Pixel(x, y), Black);
    list.Draw(b, -8, -8, 0);  // the bottom-right quarter lands at the top-left
    const XpmImage& ogre = *list.Picture(0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(b.Pixel(x, y), ogre.Masked(x + 8, y + 8) ? Black : ogre.Image.Pixel(x + 8, y + 8));
}

TEST(PictureListGiven, ReplacesPicturesOfTheWrongSize) {
    std::vector<XpmImage> pictures(2);
    pictures[0].Image = Bitmap(16, 16);
    pictures[0].Mask.assign(256, 0);
    pictures[1].Image = Bitmap(8, 8);
    pictures[1].Mask.assign(64, 0);
    const ImageList list(std::move(pictures));
    ASSERT_EQ(list.LoadErrors().size(), 1u);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.Picture(1)->Masked(15, 15));
}

}  // namespace
}  // namespace tavones
