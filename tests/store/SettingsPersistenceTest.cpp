#include <gtest/gtest.h>

#include <memory>

#include "gfx/Bitmap.h"
#include "store/Defaults.h"
#include "store/MemorySettingsStore.h"
#include "store/SettingsError.h"
#include "store/SettingsPersistence.h"
#include "store/SettingsTable.h"

namespace tavones {
namespace {

const std::string Options = SaverOptionsSection;

StoredValue Text(std::string data) { return {StoredValue::Type::String, std::move(data)}; }

TEST(LoadSettings, EmptyStoreGivesTheDefaultsWithScaledCounts) {
    struct Case {
        int width;
        int ogre;
        int ant;
        int pooh;
    };
    for (const Case c : {Case{1024, 11, 27, 9}, Case{1280, 13, 33, 11}, Case{800, 8, 21, 7}}) {
        MemorySettingsStore store;
        Settings settings;
        LoadSettings(settings, store, c.width);
        EXPECT_TRUE(settings.SettingsLoaded);
        EXPECT_EQ(settings.SaverOptions, DefaultSaverOptions());
        for (int i = 0; i < SpeciesCount; ++i) {
            tCreatureProperties expected = DefaultCreatureProperties()[static_cast<std::size_t>(i)];
            expected.StartingCount = ScaledStartingCount(expected.StartingCount, c.width);
            EXPECT_EQ(settings.CreatureProperties[static_cast<std::size_t>(i)], expected) << c.width << " " << i;
        }
        EXPECT_EQ(settings.CreatureProperties[0].StartingCount, c.ogre);
        EXPECT_EQ(settings.CreatureProperties[1].StartingCount, c.ant);
        EXPECT_EQ(settings.CreatureProperties[8].StartingCount, c.pooh);
        EXPECT_EQ(store.SectionCount(), 0u);  // loading writes nothing
    }
}

TEST(SaveSettings, FirstStartWritesTheCompleteSet) {
    MemorySettingsStore store;
    Settings settings;
    LoadSettings(settings, store, 1024);
    SaveSettings(settings, store);

    std::vector<std::string> optionNames;
    for (const auto& entry : SaverOptionSettings()) optionNames.emplace_back(entry.Name);
    EXPECT_EQ(store.Names(Options), optionNames);
    std::vector<std::string> speciesNames;
    for (const auto& entry : SpeciesSettings()) speciesNames.emplace_back(entry.Name);
    for (int i = 0; i < SpeciesCount; ++i) EXPECT_EQ(store.Names(SpeciesSection(i)), speciesNames);
    EXPECT_EQ(store.SectionCount(), 13u);

    EXPECT_EQ(store.Text("0 Properties", "Geneset"), "0");
    EXPECT_EQ(store.Text("0 Properties", "Starting Count"), "11");
    EXPECT_EQ(store.Text("0 Properties", "History Color"), "clRed");
    EXPECT_EQ(store.Text("0 Properties", "Food List"), "Ant,ButterFly,Tigger,Eeyore,Piglet,Pooh");
    EXPECT_EQ(store.Text("3 Properties", "Step Size"), "-11");
    EXPECT_EQ(store.Text("3 Properties", "Food List"), "");
    EXPECT_EQ(store.Text("11 Properties", "Geneset"), "11");
    EXPECT_EQ(store.Text("5 Properties", "Show Sex"), "1");
    EXPECT_EQ(store.Text(Options, "Text Color"), "16776960");
    EXPECT_EQ(store.Text(Options, "Line Color"), "8388608");
    EXPECT_EQ(store.Text(Options, "Evolution"), "0");
}

TEST(LoadSettings, ValuesFromTheStore) {
    MemorySettingsStore store;
    store.Put(Options, "Timer Tick", Text("seven"));
    store.Put(Options, "Maximum Number Of Creatures", Text(""));
    store.Put(Options, "Scroll Delay", Text("0"));
    store.Put(Options, "Vert Scroll Step", Text("-3"));
    store.Put(Options, "Auto Recreate Stable Iterations", Text("99999999999"));  // beyond 32 bits
    store.Put(Options, "Show Legend", Text("0"));
    store.Put(Options, "Show Census", Text("0"));
    store.Put(Options, "Show History", Text("0"));
    store.Put(Options, "Show Activity", Text("0"));
    store.Put(Options, "Background Color", Text("$00FF00"));
    store.Put("0 Properties", "Show Sex", Text("2"));
    store.Put("1 Properties", "Show Sex", Text("0"));
    store.Put("2 Properties", "Show Sex", Text(""));
    store.Put("0 Properties", "History Color", Text("$0000FF00"));
    store.Put("1 Properties", "History Color", Text("clPink"));
    store.Put("2 Properties", "History Color", Text("clwhite"));
    store.Put("0 Properties", "Geneset", Text("7"));
    store.Put("0 Properties", "Food List", Text(""));
    store.Put("0 Properties", "Starting Count", Text("0"));
    store.Put("4 properties", "display name",
              Text(std::string("Weed\0ignored", 12)));  // names in any case; text ends at NUL
    store.Put("5 Properties", "Description", StoredValue{StoredValue::Type::ExpandString, "%HOME%"});
    store.Put("6 Properties", "Max Energy", Text(" 77"));
    store.Put("99 Properties", "Min Energy", Text("1"));  // no such species: ignored

    Settings settings;
    LoadSettings(settings, store, 1024);
    EXPECT_TRUE(settings.SettingsLoaded);
    const auto& o = settings.SaverOptions;
    EXPECT_EQ(o.TimerTick, 10);
    EXPECT_EQ(o.MaxCreatures, 500);
    EXPECT_EQ(o.ScrollDelay, 0);  // taken as written; the run loop guards it
    EXPECT_EQ(o.VertScrollStep, -3);
    EXPECT_EQ(o.AutoRecreateStableIterations, 50);
    EXPECT_FALSE(o.AnyOverlay);
    EXPECT_EQ(o.BackgroundColor, 0x00FF00u);
    const auto& c = settings.CreatureProperties;
    EXPECT_TRUE(c[0].ShowSex);
    EXPECT_FALSE(c[1].ShowSex);
    EXPECT_TRUE(c[2].ShowSex);
    EXPECT_EQ(c[0].HistoryColor, 0x00FF00u);
    EXPECT_EQ(c[1].HistoryColor, 0xFFFF00u);
    EXPECT_EQ(c[1].HistoryColorName, "clPink");
    EXPECT_EQ(c[2].HistoryColor, 0xFFFFFFu);
    EXPECT_EQ(c[0].Index, 0);
    EXPECT_EQ(c[0].FoodList, "");
    EXPECT_EQ(c[0].StartingCount, 0);
    EXPECT_EQ(c[4].DisplayName, "Weed");
    EXPECT_EQ(c[5].Description, "%HOME%");
    EXPECT_EQ(c[6].MaxEnergy, 77);
}

// One value of a type the store cannot give as text costs that value alone:
// its default stands in, every other value loads, and a save leaves the
// store's own value alone until it is changed.
TEST(LoadSettings, AValueThatIsNotTextTakesItsDefaultAndIsNeverOverwritten) {
    MemorySettingsStore store;
    for (int i = 0; i < SpeciesCount; ++i) {
        store.Put(SpeciesSection(i), "Influence Distance", Text("9"));
        store.Put(SpeciesSection(i), "Max Energy", Text("7"));
    }
    const StoredValue dword{StoredValue::Type::Other, std::string("\x05\0\0\0", 4)};
    store.Put(Options, "Timer Tick", dword);
    store.Put(Options, "Show Legend", Text("0"));
    store.Put("3 Properties", "Min Energy", dword);
    store.Put("3 Properties", "Display Name", StoredValue{StoredValue::Type::Other, ""});

    Settings settings;  // zero-filled, as at start-up
    settings.ManagePictures = true;
    LoadSettings(settings, store, 1024);

    EXPECT_TRUE(settings.SettingsLoaded);
    EXPECT_EQ(settings.SaverOptions.TimerTick, DefaultSaverOptions().TimerTick);
    EXPECT_FALSE(settings.SaverOptions.ShowLegend);
    const auto& c = settings.CreatureProperties;
    for (int i = 0; i < SpeciesCount; ++i) {
        const auto& record = c[static_cast<std::size_t>(i)];
        EXPECT_EQ(record.InfluenceDistance, 9) << i;
        EXPECT_EQ(record.MaxEnergy, 7) << i;
        EXPECT_EQ(record.DisplayName, DefaultCreatureProperties()[static_cast<std::size_t>(i)].DisplayName) << i;
        EXPECT_NE(record.Picture, nullptr);
    }
    EXPECT_EQ(c[3].MinEnergy, DefaultCreatureProperties()[3].MinEnergy);
    ASSERT_EQ(settings.Unread.size(), 3u);
    EXPECT_EQ(settings.Unread[0].Message, "Invalid data type for 'Timer Tick'");
    EXPECT_EQ(settings.Unread[0].Section, Options);

    // The save writes everything else, and the unread values only once the
    // run changed them.
    settings.CreatureProperties[3].MinEnergy = 33;
    SaveSettings(settings, store);
    EXPECT_EQ(store.Find(Options, "Timer Tick")->ValueType, StoredValue::Type::Other);
    EXPECT_EQ(store.Find("3 Properties", "Display Name")->ValueType, StoredValue::Type::Other);
    EXPECT_EQ(store.Text("3 Properties", "Min Energy"), "33");
    EXPECT_EQ(store.Text("3 Properties", "Max Energy"), "7");
    EXPECT_EQ(store.Text("0 Properties", "Display Name"), DefaultCreatureProperties()[0].DisplayName);

    // A load that reads it all again forgets the last one's misses.
    store.Put(Options, "Timer Tick", Text("4"));
    store.Put("3 Properties", "Display Name", Text("Weed"));
    LoadSettings(settings, store, 1024);
    EXPECT_TRUE(settings.Unread.empty());
    EXPECT_EQ(settings.SaverOptions.TimerTick, 4);
}

TEST(LoadSettings, PicturesAreMadeOnlyWhenManaged) {
    MemorySettingsStore store;
    Settings settings;
    LoadSettings(settings, store, 1024);
    for (const auto& record : settings.CreatureProperties) EXPECT_EQ(record.Picture, nullptr);

    settings.ManagePictures = true;
    LoadSettings(settings, store, 1024);
    const auto first = settings.CreatureProperties[0].Picture;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Empty());

    settings.ManagePictures = false;  // the dialog's second load keeps them
    LoadSettings(settings, store, 1024);
    EXPECT_EQ(settings.CreatureProperties[0].Picture, first);

    settings.ManagePictures = true;
    SaveSettings(settings, store);
    for (const auto& record : settings.CreatureProperties) EXPECT_EQ(record.Picture, nullptr);
}

TEST(SaveSettings, RoundTripsEveryField) {
    Settings settings;
    RestoreDefaults(settings);
    settings.SaverOptions.TextColor = clBtnFace;
    settings.SaverOptions.TimerTick = -5;
    settings.SaverOptions.Evolution = true;
    settings.SaverOptions.CreatureSelected = 11;
    auto& ogre = settings.CreatureProperties[0];
    ogre.Description = "  =;#[\\\n\r\t\xC3\xA9 ";
    ogre.HistoryColorName = "$00123456";
    ogre.HistoryColor = 0x123456;
    ogre.StepSize = INT32_MIN;
    ogre.ShowPartner = false;

    MemorySettingsStore store;
    SaveSettings(settings, store);
    EXPECT_EQ(store.Text(Options, "Text Color"), "-2147483633");
    Settings loaded;
    LoadSettings(loaded, store, 640);
    EXPECT_TRUE(loaded.SettingsLoaded);
    EXPECT_EQ(loaded.SaverOptions, settings.SaverOptions);
    EXPECT_EQ(loaded.SaverOptions.TextColor, 0x8000000Fu);
    EXPECT_EQ(loaded.CreatureProperties, settings.CreatureProperties);
}

TEST(SaveSettings, AFailedWriteEndsTheSaveThere) {
    Settings settings;
    RestoreDefaults(settings);
    settings.ManagePictures = true;
    for (auto& record : settings.CreatureProperties) record.Picture = std::make_shared<Bitmap>();

    MemorySettingsStore store;
    store.FailWriting("5 Properties", "Energy");
    try {
        SaveSettings(settings, store);
        FAIL() << "the save succeeded";
    } catch (const SettingsError& error) {
        EXPECT_STREQ(error.what(), "Failed to set data for 'Energy'");
    }
    EXPECT_EQ(store.Text("5 Properties", "Max Energy"), "50");
    EXPECT_FALSE(store.Text("5 Properties", "Energy"));
    EXPECT_FALSE(store.HasSection("6 Properties"));
    EXPECT_EQ(settings.CreatureProperties[4].Picture, nullptr);  // freed with its section
    EXPECT_NE(settings.CreatureProperties[5].Picture, nullptr);

    MemorySettingsStore noSection;
    noSection.FailCreatingSection("Saver Options");
    try {
        SaveSettings(settings, noSection);
        FAIL() << "the save succeeded";
    } catch (const SettingsError& error) {
        EXPECT_STREQ(error.what(), "Failed to create key Saver Options");
    }
}

}  // namespace
}  // namespace tavones
