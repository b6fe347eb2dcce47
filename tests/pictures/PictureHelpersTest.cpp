/*
 * Checks how ImageList pictures are composed onto a background colour as 16x16 bitmaps, and how
 * helpers fill, resize, recolour, free and recreate the arrays in MarkBitmaps. ComposePicture
 * composes one index into a given bitmap. ComposePictures fills an array from a starting index,
 * counting down or up. The tests check that recomposing draws into the existing Bitmap objects
 * rather than replacing them, and that null slots and out-of-range indices are tolerated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "gfx/Bitmap.h"
#include "gfx/PixelColor.h"
#include "pictures/ImageList.h"
#include "pictures/MarkBitmaps.h"
#include "pictures/PictureHelpers.h"
#include "pictures/PictureTable.h"
#include "store/Defaults.h"

namespace tavones {
namespace {

// Pixels compare as 32-bit values with the top byte full, so both colours are opaque.
constexpr std::uint32_t White = 0xFFFFFFFFu;
constexpr std::uint32_t Black = 0xFF000000u;

class PictureHelpers : public ::testing::Test {
protected:
    ImageList list;

    // Composes into a fresh, empty bitmap, so the tests can read the size ComposePicture gives it.
    Bitmap Composed(TColor color, int index) {
        Bitmap b;
        ComposePicture(list, color, index, b);
        return b;
    }
    // Exact equality of every pixel; a size mismatch returns false at once.
    static bool SamePixels(const Bitmap& a, const Bitmap& b) {
        if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
        return true;
    }
};

TEST_F(PictureHelpers, FemaleSignOnBlackKeepsNoWhite) {
    const Bitmap b = Composed(clBlack, 11);
    ASSERT_EQ(b.Width(), 16);
    ASSERT_EQ(b.Height(), 16);
    int red = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            EXPECT_NE(b.Pixel(x, y), White) << x << "," << y;
            const std::uint32_t p = b.Pixel(x, y);
            // Counts strongly red pixels: red channel above 0xA0 and blue below 0x60.
            red += ((p >> 16) & 0xFF) > 0xA0 && (p & 0xFF) < 0x60;
        }
    }
    EXPECT_GT(red, 20);
    // The bottom-left corner is background, so it takes the black.
    EXPECT_EQ(b.Pixel(0, 15), Black);
}

TEST_F(PictureHelpers, WhiteInsideAPictureJoinsTheBackground) {
    // Over white, the picture's own white and the background are one surface:
    // the same as the picture drawn through its mask onto white.
    for (const int index : {1, 11, 29, 34}) {
        Bitmap overWhite(16, 16);
        list.GetBitmap(index, overWhite);
        EXPECT_TRUE(SamePixels(Composed(clWhite, index), overWhite)) << index;
    }
    // Over another colour, every white pixel of the picture shows the colour.
    const Bitmap overRed = Composed(clRed, 1);
    Bitmap plain(16, 16);
    list.GetBitmap(1, plain);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (plain.Pixel(x, y) == White) {
                // clRed comes out as the opaque pixel 0xFFFF0000.
                EXPECT_EQ(overRed.Pixel(x, y), 0xFFFF0000u);
            }
}

TEST_F(PictureHelpers, IndexOutsideTheListGivesAPlainSquare) {
    // 65 lies past the list's end; negative values and both int extremes must also give the plain
    // square.
    for (const int index : {65, -1, INT_MAX, INT_MIN}) {
        const Bitmap b = Composed(clNavy, index);
        ASSERT_EQ(b.Width(), 16) << index;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) ASSERT_EQ(b.Pixel(x, y), 0xFF000080u) << index;
    }
    // The default pig species gets the pig.
    EXPECT_EQ(PictureSubject(DefaultCreatureProperties()[10].BitmapIndex), "pink pig");
}

TEST_F(PictureHelpers, ComposePicturesCountsDownFromTheFirstIndex) {
    MarkBitmaps marks;
    marks.CreateMarkBitmaps();
    // Counting down from 17 fills the five activity marks with 17 to 13; from 12, the two sex
    // marks get 12 and 11.
    ComposePictures(list, clBlack, 17, marks.ActivityMarks, true);
    ComposePictures(list, clBlack, 12, marks.SexMarks, true);
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(SamePixels(*marks.ActivityMarks[k], Composed(clBlack, 17 - k))) << k;
    EXPECT_TRUE(SamePixels(*marks.SexMarks[0], Composed(clBlack, 12)));
    EXPECT_TRUE(SamePixels(*marks.SexMarks[1], Composed(clBlack, 11)));

    std::array<BitmapPtr, 3> up;
    CreateBitmaps(up);
    ComposePictures(list, clBlack, 63, up, false);  // 63, 64, then past the end
    EXPECT_TRUE(SamePixels(*up[1], Composed(clBlack, 64)));
    EXPECT_TRUE(SamePixels(*up[2], Composed(clBlack, 65)));
    // Counting down from INT_MIN or up from INT_MAX would leave int range; the calls only have to
    // return.
    ComposePictures(list, clBlack, INT_MIN, up, true);  // no overflow
    ComposePictures(list, clBlack, INT_MAX, up, false);
}

TEST_F(PictureHelpers, RecomposingCreatesNothingNew) {
    MarkBitmaps marks;
    marks.CreateMarkBitmaps();
    auto species = DefaultCreatureProperties();
    // Each species gets an allocated bitmap, so ComposePicture has a target to draw into.
    for (auto& p : species) p.Picture = std::make_shared<Bitmap>();
    std::vector<const Bitmap*> before;
    auto remember = [&](auto& array) {
        for (const auto& b : array) before.push_back(b.get());
    };
    remember(marks.SexMarks);
    remember(marks.ActivityMarks);
    remember(marks.ScreenBitmaps);
    for (const auto& p : species) before.push_back(p.Picture.get());

    // Two passes with different backgrounds; the second, teal, is what the final checks see.
    for (const TColor background : {clBlack, clTeal}) {
        ComposePictures(list, background, 17, marks.ActivityMarks, true);
        ComposePictures(list, background, 12, marks.SexMarks, true);
        SetBrushColors(background, marks.ScreenBitmaps);
        for (auto& p : species) ComposePicture(list, background, p.BitmapIndex, *p.Picture);
    }
    std::vector<const Bitmap*> after;
    for (const auto& b : marks.SexMarks) after.push_back(b.get());
    for (const auto& b : marks.ActivityMarks) after.push_back(b.get());
    for (const auto& b : marks.ScreenBitmaps) after.push_back(b.get());
    for (const auto& p : species) after.push_back(p.Picture.get());
    // Same pointers in the same order, so every helper drew into the bitmaps already there.
    EXPECT_EQ(after, before);
    EXPECT_EQ(marks.ScreenBitmaps[0]->State().BrushColor, clTeal);
    EXPECT_EQ(marks.SexMarks[0]->Pixel(0, 15), *ColorToPixel(clTeal));
}

TEST_F(PictureHelpers, FreeThenCreateLeavesTenNewEmptyBitmaps) {
    MarkBitmaps marks;
    marks.CreateMarkBitmaps();
    ComposePictures(list, clBlack, 17, marks.ActivityMarks, true);
    std::vector<std::weak_ptr<Bitmap>> old;
    for (const auto& b : marks.ActivityMarks) old.push_back(b);
    marks.FreeMarkBitmaps();
    // Only weak pointers remain here, so freeing drops each bitmap's last owner.
    for (const auto& w : old) EXPECT_TRUE(w.expired());
    EXPECT_EQ(marks.SexMarks[0], nullptr);
    EXPECT_EQ(marks.ScreenBitmaps[2], nullptr);

    marks.CreateMarkBitmaps();
    std::vector<const Bitmap*> all;
    for (const auto& b : marks.SexMarks) all.push_back(b.get());
    for (const auto& b : marks.ActivityMarks) all.push_back(b.get());
    for (const auto& b : marks.ScreenBitmaps) all.push_back(b.get());
    // Two sex marks, five activity marks and three screen bitmaps make ten.
    ASSERT_EQ(all.size(), 10u);
    for (const Bitmap* b : all) {
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->Empty());
    }
    std::sort(all.begin(), all.end());
    // After sorting, unique removes nothing, so no two slots share a bitmap.
    EXPECT_EQ(std::unique(all.begin(), all.end()), all.end());
}

TEST_F(PictureHelpers, SizeAndColourHelpersReachEveryElementAndSkipNull) {
    std::array<BitmapPtr, 3> screens;
    CreateBitmaps(screens);
    // A null slot that each helper must skip.
    screens[1].reset();
    SizeBitmaps(40, 30, screens);
    SetBrushColors(clNavy, screens);
    SetFontColors(clAqua, screens);
    for (const auto& b : {screens[0], screens[2]}) {
        EXPECT_EQ(b->Width(), 40);
        EXPECT_EQ(b->Height(), 30);
        EXPECT_EQ(b->State().BrushColor, clNavy);
        EXPECT_EQ(b->State().FontColor, clAqua);
    }
    // Negative sizes, including INT_MIN, leave the bitmap empty.
    SizeBitmaps(-5, INT_MIN, screens);
    EXPECT_TRUE(screens[0]->Empty());
}

}  // namespace
}  // namespace tavones
