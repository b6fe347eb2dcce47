/*
 * Builds the compiled-in default world and copies it into a Settings. The default saver options
 * come from the settings table's entries, with AnyOverlay updated afterwards. The default species
 * come from a fixed catalogue copied row by row, each HistoryColor resolved from its name. Both
 * are built once, on first use, and returned by reference. RestoreDefaults overwrites the working
 * options and species records with them, leaving each record's Picture in place.
 */
#include "store/Defaults.h"

#include <cstdint>

#include "store/ColorNames.h"
#include "store/SettingsTable.h"

namespace tavones {
namespace {

// The stored options take their defaults from the settings table; the
// run-time fields start at 0 and AnyOverlay follows the show options.
tSaverOptions MakeDefaultSaverOptions() {
    tSaverOptions o;
    // Each entry writes its default into its field; UpdateAnyOverlay runs afterwards so that it
    // sees the show options just set.
    for (const auto& entry : SaverOptionSettings()) SetNumber(o, entry.Field, entry.Default);
    UpdateAnyOverlay(o);
    return o;
}

struct CatalogueRow {
    const char* DisplayName;
    const char* Description;
    int BitmapIndex;
    const char* HistoryColorName;
    // Read by position: in Ogre's row, 3, 6, 30, 120, 70, 3 and 11 are InfluenceDistance,
    // NumberOfChildren, MinEnergy, MaxEnergy, BirthEnergy, StepSize and StartingCount. Thistle,
    // Rose and Tree have negative step sizes and empty food lists.
    int InfluenceDistance, NumberOfChildren, MinEnergy, MaxEnergy, BirthEnergy, StepSize, StartingCount;
    const char* FoodList;
};

// Bluebird's "Butterfly" differs in case from "ButterFly" on purpose: the
// catalogue keeps it as it has always been.
constexpr CatalogueRow Catalogue[SpeciesCount] = {
    {"Ogre", "Top Predator", 0, "clRed", 3, 6, 30, 120, 70, 3, 11, "Ant,ButterFly,Tigger,Eeyore,Piglet,Pooh"},
    {"Ant", "Herbivorous Insects", 1, "clMaroon", 3, 11, 2, 90, 4, 1, 27, "Thistle,Tree,Rose"},
    {"Bird", "Forest Birds", 2, "clPurple", 5, 7, 5, 150, 15, 3, 17, "Rose,Tree,ButterFly"},
    {"Thistle", "Such as eaten by Eeyore's", 3, "clOlive", 3, 6, 11, 500, 25, -11, 17, ""},
    {"Rose", "", 4, "clLime", 3, 4, 9, 250, 12, -11, 15, ""},
    {"ButterFly", "also represents other flying insects", 5, "claqua", 4, 15, 6, 50, 10, 3, 25,
     "Rose,Tree,Thistle,Ant"},
    {"Tree", "", 6, "clGreen", 3, 3, 15, 1000, 25, -12, 11, ""},
    {"Tigger", "Another ominvore", 7, "clYellow", 3, 2, 20, 150, 45, 3, 19, "Thistle,ButterFly,Tree,Rose"},
    {"Pooh", "Pity there's no honey", 8, "clFuchsia", 4, 4, 50, 250, 70, 3, 9, "Tigger,Eeyore,Piglet,Rose"},
    {"Eeyore", "Seems like rain", 9, "clTeal", 2, 3, 25, 250, 40, 4, 19, "Thistle,Tree,Ant"},
    {"Piglet", "An herbivore", 51, "clWhite", 2, 3, 25, 250, 40, 4, 21, "Thistle,Rose,Tree"},
    {"Bluebird", "Represents raptor", 10, "clNavy", 4, 5, 9, 75, 21, 3, 25, "Bird,Ant,Butterfly"},
};

CreaturePropertiesArray MakeDefaultCreatureProperties() {
    CreaturePropertiesArray result{};
    for (int i = 0; i < SpeciesCount; ++i) {
        const CatalogueRow& row = Catalogue[i];
        tCreatureProperties& p = result[static_cast<std::size_t>(i)];
        // Index equals the array position, so record i describes catalogue row i.
        p.Index = i;
        p.InfluenceDistance = row.InfluenceDistance;
        p.NumberOfChildren = row.NumberOfChildren;
        p.MinEnergy = row.MinEnergy;
        p.MaxEnergy = row.MaxEnergy;
        p.BirthEnergy = row.BirthEnergy;
        p.StepSize = row.StepSize;
        p.FoodList = row.FoodList;
        p.StartingCount = row.StartingCount;
        p.DisplayName = row.DisplayName;
        p.Description = row.Description;
        p.BitmapIndex = row.BitmapIndex;
        p.HistoryColorName = row.HistoryColorName;
        // Resolved here because HistoryColor is not stored; ButterFly's "claqua" still finds
        // clAqua, since names match ignoring case.
        p.HistoryColor = ResolveColorName(p.HistoryColorName);
        p.ShowSex = p.ShowEnergy = p.ShowActivity = p.ShowPartner = true;
    }
    return result;
}

}  // namespace

const tSaverOptions& DefaultSaverOptions() {
    // Built on the first call only; the language runs this initialisation once, even if first
    // calls come from several threads at the same time.
    static const tSaverOptions defaults = MakeDefaultSaverOptions();
    return defaults;
}

const CreaturePropertiesArray& DefaultCreatureProperties() {
    static const CreaturePropertiesArray defaults = MakeDefaultCreatureProperties();
    return defaults;
}

// For example, a count of 11 on a 1920-pixel screen gives 1920 * 11 = 21120, and 21120 / 1024 =
// 20.625, truncated to 20.
int ScaledStartingCount(int catalogueCount, int screenWidth) {
    // 64-bit so that absurd widths cannot overflow; the result fits again
    // for every width a screen can have.
    const std::int64_t scaled = static_cast<std::int64_t>(screenWidth) * catalogueCount / 1024;
    // Reached only with extreme inputs: a width and a count both near INT32_MAX give about 2^52
    // after the division.
    if (scaled > INT32_MAX) return INT32_MAX;
    if (scaled < INT32_MIN) return INT32_MIN;
    return static_cast<int>(scaled);
}

void RestoreDefaults(Settings& settings) {
    settings.SaverOptions = DefaultSaverOptions();
    for (int i = 0; i < SpeciesCount; ++i) {
        auto& record = settings.CreatureProperties[static_cast<std::size_t>(i)];
        CopyKeepingPicture(record, DefaultCreatureProperties()[static_cast<std::size_t>(i)]);
        record.HistoryColor = ResolveColorName(record.HistoryColorName);
    }
}

}  // namespace tavones
