#include <gtest/gtest.h>

#include "../sim/TestWorld.h"
#include "RenderFakes.h"
#include "gfx/Canvas.h"
#include "gfx/PixelColor.h"
#include "pictures/ImageList.h"
#include "pictures/PictureHelpers.h"
#include "saver/BitmapCreatureCanvas.h"
#include "saver/DrawMark.h"
#include "saver/SceneRenderer.h"

namespace tavones {
namespace {

using test::TestWorld;

constexpr std::uint32_t Back = 0xFF000000u;
constexpr std::uint32_t Male = 0xFF0000FEu;
constexpr std::uint32_t Female = 0xFFFE0000u;
constexpr std::uint32_t Eating = 0xFF00FE00u;
constexpr std::uint32_t Ant = 0xFF111111u;
constexpr std::uint32_t Bird = 0xFF222222u;

Bitmap Solid(std::uint32_t pixel) {
    Bitmap b(16, 16);
    b.Fill(pixel);
    return b;
}

// Scenes of a few cells with one creature of species 1 (marked by solid
// bitmaps of distinct colours), drawn through the bitmap canvas.
struct MarkScene {
    MarkScene() {
        bitmaps.Pictures[1] = &ant;
        bitmaps.Pictures[2] = &bird;
        bitmaps.SexMarks = {&male, &female};
        bitmaps.ActivityMarks[3] = &eating;
        auto& s = tw.Species(test::Ant);
        s.ShowSex = s.ShowActivity = s.ShowPartner = true;
        s.ShowEnergy = false;
    }

    // Draws the creature at cell (x, y) into a fresh scene of w x h cells.
    Bitmap Draw(int cellsWide, int cellsHigh, int x, int y) {
        Bitmap scene(cellsWide * 32, cellsHigh * 32);
        scene.Fill(Back);
        TEvoCreature& c = tw.Place(test::Ant, x, y, 10, 1, 0, tSex::Female);
        prey = tw.Loose(test::Bird, x, y, 10, 1);
        c.Activity = tActivity::Eating;
        c.Counterpart = prey.get();
        Canvas canvas(scene);
        BitmapCreatureCanvas creatures(canvas, bitmaps);
        c.Draw(tw.world, creatures);
        return scene;
    }

    // The colour filling the square (x, y)-(x + size, y + size), or 0 when
    // it is not one colour.
    static std::uint32_t SquareColour(const Bitmap& b, int x, int y, int size) {
        const std::uint32_t first = b.Pixel(x, y);
        for (int j = y; j < y + size; ++j)
            for (int i = x; i < x + size; ++i)
                if (b.Pixel(i, j) != first) return 0;
        return first;
    }

    TestWorld tw;
    Bitmap ant = Solid(Ant), bird = Solid(Bird), male = Solid(Male), female = Solid(Female), eating = Solid(Eating);
    CreatureBitmaps bitmaps;
    std::unique_ptr<TEvoCreature> prey;
};

TEST(RenderCreature, PictureFillsTheCellAndMarksSitAboveAndBelowIt) {
    MarkScene m;
    const Bitmap scene = m.Draw(3, 3, 1, 1);
    EXPECT_EQ(MarkScene::SquareColour(scene, 32, 32, 32), Ant);
    EXPECT_EQ(MarkScene::SquareColour(scene, 32, 16, 16), Female);  // sex: above, left half
    EXPECT_EQ(MarkScene::SquareColour(scene, 48, 16, 16), Back);    // energy not shown
    EXPECT_EQ(MarkScene::SquareColour(scene, 32, 64, 16), Eating);  // activity: below, left half
    EXPECT_EQ(MarkScene::SquareColour(scene, 48, 64, 16), Bird);    // counterpart: below, right half
    EXPECT_EQ(MarkScene::SquareColour(scene, 32, 80, 16), Back);
    EXPECT_EQ(MarkScene::SquareColour(scene, 0, 0, 32), Back);
    EXPECT_EQ(m.tw.world.PopulationTotal, 1);
}

TEST(RenderCreature, LivingCreaturesShowNoActivityMarkAndFlagsOffShowNothing) {
    MarkScene m;
    m.bitmaps.ActivityMarks[0] = &m.eating;
    auto& s = m.tw.Species(test::Ant);
    s.ShowSex = s.ShowPartner = false;
    Bitmap scene(96, 96);
    scene.Fill(Back);
    TEvoCreature& c = m.tw.Place(test::Ant, 1, 1, 10, 1);
    Canvas canvas(scene);
    BitmapCreatureCanvas creatures(canvas, m.bitmaps);
    c.Draw(m.tw.world, creatures);
    EXPECT_EQ(MarkScene::SquareColour(scene, 32, 0, 32), Back);
    EXPECT_EQ(MarkScene::SquareColour(scene, 32, 64, 32), Back);
}

TEST(RenderCreature, MarksPastEveryEdgeOfTheSceneAreClipped) {
    // Top-left cell: the sex mark lies at y = -16. Bottom-right cell: the
    // activity and counterpart marks lie below the scene.
    MarkScene m;
    const Bitmap topLeft = m.Draw(1, 1, 0, 0);
    EXPECT_EQ(MarkScene::SquareColour(topLeft, 0, 0, 32), Ant);
    MarkScene n;
    const Bitmap bottomRight = n.Draw(2, 2, 1, 1);
    EXPECT_EQ(MarkScene::SquareColour(bottomRight, 32, 32, 32), Ant);
    EXPECT_EQ(MarkScene::SquareColour(bottomRight, 32, 16, 16), Female);
    // A cell past the scene's right and bottom edges draws nothing.
    MarkScene o;
    const Bitmap outside = o.Draw(1, 1, 1, 1);
    EXPECT_EQ(MarkScene::SquareColour(outside, 0, 0, 32), Back);
}

TEST(RenderCreature, PictureIsStretchedByNearestPixel) {
    MarkScene m;
    m.ant.SetPixel(0, 0, Male);
    m.ant.SetPixel(15, 15, Female);
    const Bitmap scene = m.Draw(3, 3, 1, 1);
    EXPECT_EQ(MarkScene::SquareColour(scene, 32, 32, 2), Male);
    EXPECT_EQ(MarkScene::SquareColour(scene, 62, 62, 2), Female);
    EXPECT_EQ(scene.Pixel(34, 32), Ant);
}

TEST(RenderCreature, DrawMarkCopiesTheTopLeftSquareUnscaled) {
    Bitmap big(20, 20);
    big.Fill(Male);
    for (int i = 0; i < 20; ++i) big.SetPixel(16, i, Female);  // outside the mark
    Bitmap scene(40, 40);
    scene.Fill(Back);
    Canvas canvas(scene);
    DrawMark(canvas, 30, -4, big);
    EXPECT_EQ(MarkScene::SquareColour(scene, 30, 0, 10), Male);
    EXPECT_EQ(scene.Pixel(30, 11), Male);  // 16 rows from y = -4
    EXPECT_EQ(scene.Pixel(30, 12), Back);
    EXPECT_EQ(scene.Pixel(29, 0), Back);
}

}  // namespace
}  // namespace tavones

namespace tavones {
namespace {

TEST(RenderCreature, BackColourComposesEveryPictureAndMarkInPlace) {
    Settings settings;
    RestoreDefaults(settings);
    settings.CreatureProperties[0].Picture = std::make_shared<Bitmap>();
    const Bitmap* ogre = settings.CreatureProperties[0].Picture.get();
    FakeClock clock;
    test::FakeTimeOfDay timeOfDay;
    ImageList pictures;
    SceneRenderer renderer(settings, pictures, clock, timeOfDay, nullptr, false);
    for (const TColor colour : {clBlue, clRed}) {
        renderer.SetBackColor(colour);
        const std::uint32_t pixel = *ColorToPixel(colour);
        for (const auto& species : settings.CreatureProperties) {
            ASSERT_TRUE(species.Picture);  // made where missing
            ASSERT_EQ(species.Picture->Width(), 16);
            EXPECT_EQ(species.Picture->Pixel(0, 15), pixel) << species.DisplayName;  // masked corner
        }
        for (const auto& mark : renderer.Marks().SexMarks) EXPECT_EQ(mark->Pixel(0, 15), pixel);
        for (const auto& mark : renderer.Marks().ActivityMarks) EXPECT_EQ(mark->Pixel(0, 15), pixel);
        EXPECT_EQ(renderer.ScreenBitmap(0).State().BrushColor, colour);
    }
    EXPECT_EQ(settings.CreatureProperties[0].Picture.get(), ogre);
    // The marks are the pictures their roles name: male 12, "Competing" 13.
    Bitmap male;
    ComposePicture(pictures, clRed, 12, male);
    Bitmap competing;
    ComposePicture(pictures, clRed, 13, competing);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(renderer.Marks().SexMarks[0]->Pixel(x, y), male.Pixel(x, y));
            ASSERT_EQ(renderer.Marks().ActivityMarks[4]->Pixel(x, y), competing.Pixel(x, y));
        }
}

}  // namespace
}  // namespace tavones
