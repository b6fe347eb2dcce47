#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "store/SettingsTable.h"

namespace tavones {

TEST(SettingsTable, SaverOptionsInStoredOrder) {
    const std::vector<std::string> expected = {"Timer Tick",        "Maximum Number Of Creatures",
                                               "Show Legend",       "Show Census",
                                               "Show History",      "Show Activity",
                                               "Background Color",  "Text Color",
                                               "Line Color",        "Dialog Page",
                                               "Creature Page",     "Options Page",
                                               "Creature Selected", "Vert Scroll",
                                               "Vert Scroll Step",  "Vert Scroll Dir is Up",
                                               "Horiz Scroll",      "Horiz Scroll Step",
                                               "Scroll Delay",      "Horiz Scroll Dir is Left",
                                               "Auto Recreate",     "Auto Recreate Stable Iterations",
                                               "Evolution"};
    std::vector<std::string> names;
    for (const auto& entry : SaverOptionSettings()) names.emplace_back(entry.Name);
    EXPECT_EQ(names, expected);
}

TEST(SettingsTable, SpeciesWriteAndReadOrders) {
    const std::vector<std::string> writeOrder = {
        "Geneset",   "Influence Distance", "Number Of Children", "Min Energy",   "Max Energy",   "Energy",
        "Step Size", "Food List",          "Starting Count",     "Display Name", "Description",  "Bitmap Index",
        "Show Sex",  "Show Energy",        "Show Activity",      "Show Partner", "History Color"};
    const std::vector<std::string> readOrder = {
        "Influence Distance", "Number Of Children", "Min Energy",   "Max Energy",    "Energy",   "Step Size",
        "Starting Count",     "Display Name",       "Description",  "History Color", "Show Sex", "Bitmap Index",
        "Show Energy",        "Show Activity",      "Show Partner", "Food List"};
    std::vector<std::string> written, read;
    for (const auto& entry : SpeciesSettings()) written.emplace_back(entry.Name);
    for (const auto* entry : SpeciesReadOrder()) read.emplace_back(entry->Name);
    EXPECT_EQ(written, writeOrder);
    EXPECT_EQ(read, readOrder);
    EXPECT_EQ(FindSpeciesSetting("Geneset")->Default, SpeciesDefault::NotRead);
    EXPECT_EQ(FindSpeciesSetting("Starting Count")->Default, SpeciesDefault::ScaledByWidth);
    EXPECT_EQ(SpeciesSection(0), "0 Properties");
    EXPECT_EQ(SpeciesSection(11), "11 Properties");
}

TEST(SettingsTable, EachFieldHasOneEntry) {
    std::set<std::string> names;
    for (const auto& entry : SaverOptionSettings()) EXPECT_TRUE(names.insert(entry.Name).second) << entry.Name;
    names.clear();
    for (const auto& entry : SpeciesSettings()) EXPECT_TRUE(names.insert(entry.Name).second) << entry.Name;
    // Two entries naming the same field would write it twice.
    for (std::size_t a = 0; a < SaverOptionSettings().size(); ++a)
        for (std::size_t b = a + 1; b < SaverOptionSettings().size(); ++b)
            EXPECT_NE(SaverOptionSettings()[a].Field, SaverOptionSettings()[b].Field);
    for (std::size_t a = 0; a < SpeciesSettings().size(); ++a)
        for (std::size_t b = a + 1; b < SpeciesSettings().size(); ++b)
            EXPECT_NE(SpeciesSettings()[a].Field, SpeciesSettings()[b].Field);
}

TEST(SettingsTable, DialogLimits) {
    struct Case {
        const char* name;
        int min;
        int max;
    };
    const Case options[] = {{"Timer Tick", 1, 20},        {"Maximum Number Of Creatures", 1, 20000},
                            {"Vert Scroll Step", 1, 100}, {"Horiz Scroll Step", 1, 100},
                            {"Scroll Delay", 1, 21},      {"Auto Recreate Stable Iterations", 1, 10000}};
    for (const auto& c : options) {
        const auto& limits = FindSaverOptionSetting(c.name)->Dialog;
        EXPECT_TRUE(limits.Limited) << c.name;
        EXPECT_EQ(limits.Min, c.min) << c.name;
        EXPECT_EQ(limits.Max, c.max) << c.name;
    }
    EXPECT_EQ(FindSaverOptionSetting("Scroll Delay")->Dialog.ReversedFrom, 21);
    const Case species[] = {{"Influence Distance", 1, 10}, {"Number Of Children", 1, 20}, {"Min Energy", 1, 1000},
                            {"Max Energy", 1, 1000},       {"Energy", 1, 1000},           {"Step Size", 0, 20},
                            {"Starting Count", 1, 500},    {"Bitmap Index", 0, 64}};
    for (const auto& c : species) {
        const auto& limits = FindSpeciesSetting(c.name)->Dialog;
        EXPECT_TRUE(limits.Limited) << c.name;
        EXPECT_EQ(limits.Min, c.min) << c.name;
        EXPECT_EQ(limits.Max, c.max) << c.name;
    }
    EXPECT_TRUE(FindSpeciesSetting("Step Size")->Dialog.Magnitude);
    EXPECT_EQ(FindSpeciesSetting("Display Name")->Dialog.MaxLength, 12);
}

}  // namespace tavones
