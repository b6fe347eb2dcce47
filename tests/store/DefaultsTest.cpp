/*
 * Checks the built-in defaults and the settings helpers. It covers the species catalogue and
 * default saver options, converting colours from names and numbers to values and back, recomputing
 * AnyOverlay, scaling starting counts by screen width, and restoring or copying species records
 * while keeping each record's own Picture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gfx/Bitmap.h"
#include "store/ColorNames.h"
#include "store/Defaults.h"

namespace tavones {

TEST(Defaults, CatalogueStartingCountsAddUpTo216) {
    int total = 0;
    for (const auto& p : DefaultCreatureProperties()) total += p.StartingCount;
    EXPECT_EQ(total, 216);
}

// Pins each default saver option one by one, so any change to the defaults shows up here.
TEST(Defaults, SaverOptionsAreTheDefaultWorld) {
    const tSaverOptions& o = DefaultSaverOptions();
    EXPECT_EQ(o.TimerTick, 10);
    EXPECT_EQ(o.MaxCreatures, 500);
    EXPECT_EQ(o.VertScrollStep, 4);
    EXPECT_EQ(o.HorizScrollStep, 3);
    EXPECT_EQ(o.ScrollDelay, 4);
    EXPECT_EQ(o.AutoRecreateStableIterations, 50);
    EXPECT_FALSE(o.VertScroll);
    EXPECT_FALSE(o.VertScrollDirUp);
    EXPECT_TRUE(o.HorizScroll);
    EXPECT_FALSE(o.HorizScrollDirLeft);
    EXPECT_TRUE(o.AutoRecreate);
    EXPECT_FALSE(o.Evolution);
    EXPECT_TRUE(o.ShowLegend && o.ShowCensus && o.ShowHistory && o.ShowActivity && o.AnyOverlay);
    EXPECT_EQ(o.BackgroundColor, clBlack);
    EXPECT_EQ(o.TextColor, 0xFFFF00u);
    EXPECT_EQ(o.LineColor, 0x800000u);
    EXPECT_EQ(o.DialogPage + o.CreaturePage + o.CreatureSelected + o.OptionsPage, 0);
    EXPECT_EQ(o.VertScrollPos + o.HorizScrollPos + o.LastPopulationTotal + o.StaticCycles, 0);
}

// For each species: Index equals its position, and HistoryColor is what its name resolves to. A
// species moves (StepSize above 0) exactly when it has a FoodList.
TEST(Defaults, CatalogueIdentityAndColours) {
    const auto& c = DefaultCreatureProperties();
    for (int i = 0; i < SpeciesCount; ++i) {
        const auto& p = c[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.Index, i);
        EXPECT_EQ(p.HistoryColor, ResolveColorName(p.HistoryColorName));
        EXPECT_TRUE(p.ShowSex && p.ShowEnergy && p.ShowActivity && p.ShowPartner);
        EXPECT_EQ(p.Picture, nullptr);
        EXPECT_EQ(p.StepSize <= 0, p.FoodList.empty()) << p.DisplayName;  // plants eat nothing
    }
    EXPECT_EQ(c[0].FoodList, "Ant,ButterFly,Tigger,Eeyore,Piglet,Pooh");
    EXPECT_EQ(c[5].HistoryColorName, "claqua");
    EXPECT_EQ(c[5].HistoryColor, 0xFFFF00u);
    EXPECT_EQ(c[11].FoodList, "Bird,Ant,Butterfly");  // kept as it has always been
}

TEST(ResolveColorName, IdentifiersNumbersAndFallback) {
    struct Case {
        const char* text;
        TColor expected;
    };
    // Names match without regard to case. A "$" prefix is read as hex, and leading spaces are
    // allowed in decimal. A negative number is taken as its 32-bit pattern, so -2147483633 gives
    // 0x8000000F. Unknown names, an empty string, a trailing space, and 4294967296 (one past 32
    // bits) all fall back to the value that claqua has.
    const Case cases[] = {
        {"claqua", 0xFFFF00},
        {"clWhite", 0xFFFFFF},
        {"CLWHITE", 0xFFFFFF},
        {"$000000FF", 0x0000FF},
        {"255", 255},
        {"  255", 255},
        {"0x10", 16},
        {"-2147483633", 0x8000000F},
        {"clBtnFace", 0x8000000F},
        {"clInfoBk", 0x80000018},
        {"clNone", 0x1FFFFFFF},
        {"cl3DDkShadow", 0x80000015},
        {"clPink", 0xFFFF00},
        {"", 0xFFFF00},
        {"clRed ", 0xFFFF00},
        {"4294967296", 0xFFFF00},
    };
    for (const auto& c : cases) EXPECT_EQ(ResolveColorName(c.text), c.expected) << '"' << c.text << '"';
}

// A value with a name gives the first identifier listed for it, and any other value gives "$" plus
// eight hex digits.
TEST(ColorToName, FirstIdentifierElseHex) {
    EXPECT_EQ(ColorToName(0x0000FF), "clRed");
    EXPECT_EQ(ColorToName(0x123456), "$00123456");
    EXPECT_EQ(ColorToName(0x8000000F), "clBtnFace");
    EXPECT_EQ(ColorToName(0x1FFFFFFF), "clNone");
    EXPECT_EQ(ColorToName(0xFFFFFFFF), "$FFFFFFFF");
    // Every identifier maps back to itself: the list has no duplicate values.
    for (TColor system = 0x80000000; system <= 0x80000018; ++system)
        EXPECT_EQ(ResolveColorName(ColorToName(system)), system);
}

// AnyOverlay is recomputed from the show options, not kept. A stale true with ShowHistory false
// must become false again.
TEST(UpdateAnyOverlay, AnyOfTheFourShowOptions) {
    tSaverOptions o;
    UpdateAnyOverlay(o);
    EXPECT_FALSE(o.AnyOverlay);
    o.ShowActivity = true;
    UpdateAnyOverlay(o);
    EXPECT_TRUE(o.AnyOverlay);
    o = {};
    o.AnyOverlay = true;
    o.ShowHistory = false;
    UpdateAnyOverlay(o);
    EXPECT_FALSE(o.AnyOverlay);
}

// The result is the count times width divided by 1024, rounded down. For example, 27 times 1280 is
// 34560, and divided by 1024 that gives 33.75, so 33. At INT32_MAX for both, the result is capped
// at INT32_MAX instead of overflowing.
TEST(ScaledStartingCount, ScalesByWidthDroppingTheRemainder) {
    EXPECT_EQ(ScaledStartingCount(27, 1280), 33);
    EXPECT_EQ(ScaledStartingCount(11, 800), 8);
    EXPECT_EQ(ScaledStartingCount(11, 1024), 11);
    EXPECT_EQ(ScaledStartingCount(9, 1280), 11);
    EXPECT_EQ(ScaledStartingCount(27, 0), 0);
    EXPECT_EQ(ScaledStartingCount(INT32_MAX, INT32_MAX), INT32_MAX);  // no overflow
}

TEST(RestoreDefaults, ReplacesTheWorkingCopiesButKeepsPictures) {
    Settings settings;
    std::vector<Bitmap*> pictures;
    for (auto& record : settings.CreatureProperties) {
        record.Picture = std::make_shared<Bitmap>();
        pictures.push_back(record.Picture.get());
        record.Index = 99;
        record.DisplayName = "changed";
        record.StartingCount = 1;
    }
    settings.SaverOptions.CreatureSelected = 7;
    settings.SaverOptions.VertScrollPos = 12;

    // Called twice to show that restoring again changes nothing more.
    RestoreDefaults(settings);
    RestoreDefaults(settings);

    EXPECT_EQ(settings.SaverOptions, DefaultSaverOptions());
    for (int i = 0; i < SpeciesCount; ++i) {
        auto& record = settings.CreatureProperties[static_cast<std::size_t>(i)];
        EXPECT_EQ(record.Picture.get(), pictures[static_cast<std::size_t>(i)]);
        EXPECT_EQ(record.Index, i);
        // The catalogue records carry no Picture, so it is cleared before the whole-record
        // comparison.
        record.Picture.reset();
        EXPECT_EQ(record, DefaultCreatureProperties()[static_cast<std::size_t>(i)]);
    }
    const auto& c = settings.CreatureProperties;
    // Restoring takes StartingCount straight from the catalogue, without scaling it by screen
    // width.
    EXPECT_EQ(c[0].StartingCount, 11);  // the catalogue's, whatever the screen
    EXPECT_EQ(c[10].BitmapIndex, 51);
    EXPECT_EQ(c[10].HistoryColor, 0xFFFFFFu);
    EXPECT_EQ(c[5].HistoryColor, 0xFFFF00u);
    EXPECT_TRUE(c[4].Description.empty() && c[4].FoodList.empty() && c[6].Description.empty() && c[6].FoodList.empty());
    EXPECT_EQ(c[4].StepSize, -11);
    EXPECT_EQ(c[6].StepSize, -12);
}

TEST(CopyKeepingPicture, CopiesEverythingButThePicture) {
    tCreatureProperties working;
    working.Picture = std::make_shared<Bitmap>();
    const auto picture = working.Picture;
    tCreatureProperties from = DefaultCreatureProperties()[3];
    from.Picture = std::make_shared<Bitmap>();
    // CopyKeepingPicture copies the record from the catalogue but leaves working's own Picture in
    // place. Copying a record onto itself must keep that picture too.
    CopyKeepingPicture(working, from);
    EXPECT_EQ(working.Picture, picture);
    EXPECT_EQ(working.DisplayName, "Thistle");
    CopyKeepingPicture(working, working);
    EXPECT_EQ(working.Picture, picture);
}

}  // namespace tavones
