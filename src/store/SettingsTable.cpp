#include "store/SettingsTable.h"

#include <array>
#include <string_view>

namespace tavones {
namespace {

constexpr DialogLimits Any{};
constexpr DialogLimits Range(int min, int max) { return {.Limited = true, .Min = min, .Max = max}; }

using O = tSaverOptions;
using K = SettingKind;

// A value's dialog limits are also the range the command line and
// XScreenSaver's settings window accept; a file may hold any value.
constexpr std::array<SaverOptionSetting, 23> SaverOptionTable = {{
    {"Timer Tick", K::Integer, &O::TimerTick, 10, Range(1, 20)},
    {"Maximum Number Of Creatures", K::Integer, &O::MaxCreatures, 500, Range(1, 20000)},
    {"Show Legend", K::Boolean, &O::ShowLegend, 1, Any},
    {"Show Census", K::Boolean, &O::ShowCensus, 1, Any},
    {"Show History", K::Boolean, &O::ShowHistory, 1, Any},
    {"Show Activity", K::Boolean, &O::ShowActivity, 1, Any, true},
    {"Background Color", K::ColorValue, &O::BackgroundColor, static_cast<std::int32_t>(clBlack), Any},
    {"Text Color", K::ColorValue, &O::TextColor, static_cast<std::int32_t>(clAqua), Any},
    {"Line Color", K::ColorValue, &O::LineColor, static_cast<std::int32_t>(clNavy), Any},
    {"Dialog Page", K::Integer, &O::DialogPage, 0, Any},
    {"Creature Page", K::Integer, &O::CreaturePage, 0, Any},
    {"Options Page", K::Integer, &O::OptionsPage, 0, Any},
    {"Creature Selected", K::Integer, &O::CreatureSelected, 0, Any},
    {"Vert Scroll", K::Boolean, &O::VertScroll, 0, Any},
    {"Vert Scroll Step", K::Integer, &O::VertScrollStep, 4, Range(1, 100)},
    {"Vert Scroll Dir is Up", K::Boolean, &O::VertScrollDirUp, 0, Any},
    {"Horiz Scroll", K::Boolean, &O::HorizScroll, 1, Any},
    {"Horiz Scroll Step", K::Integer, &O::HorizScrollStep, 3, Range(1, 100)},
    // The dialog's bar runs 0..20 from "Slow" to "Fast"; the delay is 21 minus it.
    {"Scroll Delay", K::Integer, &O::ScrollDelay, 4, {.Limited = true, .Min = 1, .Max = 21, .ReversedFrom = 21}},
    {"Horiz Scroll Dir is Left", K::Boolean, &O::HorizScrollDirLeft, 0, Any},
    {"Auto Recreate", K::Boolean, &O::AutoRecreate, 1, Any},
    {"Auto Recreate Stable Iterations", K::Integer, &O::AutoRecreateStableIterations, 50, Range(1, 10000)},
    {"Evolution", K::Boolean, &O::Evolution, 0, Any},
}};

using P = tCreatureProperties;
using D = SpeciesDefault;

constexpr std::array<SpeciesSetting, 17> SpeciesTable = {{
    {"Geneset", K::Integer, &P::Index, D::NotRead, -1, Any},
    {"Influence Distance", K::Integer, &P::InfluenceDistance, D::Catalogue, 0, Range(1, 10)},
    {"Number Of Children", K::Integer, &P::NumberOfChildren, D::Catalogue, 1, Range(1, 20)},
    {"Min Energy", K::Integer, &P::MinEnergy, D::Catalogue, 2, Range(1, 1000)},
    // The dialog's slider starts at 2; its spin edit, which the value comes from, at 1.
    {"Max Energy", K::Integer, &P::MaxEnergy, D::Catalogue, 3, Range(1, 1000)},
    {"Energy", K::Integer, &P::BirthEnergy, D::Catalogue, 4, Range(1, 1000)},
    {"Step Size", K::Integer, &P::StepSize, D::Catalogue, 5, {.Limited = true, .Min = 0, .Max = 20, .Magnitude = true}},
    {"Food List", K::Text, &P::FoodList, D::Catalogue, 15, Any},
    {"Starting Count", K::Integer, &P::StartingCount, D::ScaledByWidth, 6, Range(1, 500)},
    {"Display Name", K::Text, &P::DisplayName, D::Catalogue, 7, {.MaxLength = 12}},
    {"Description", K::Text, &P::Description, D::Catalogue, 8, Any},
    {"Bitmap Index", K::Integer, &P::BitmapIndex, D::Catalogue, 11, Range(0, BuiltInPictureCount - 1)},
    {"Show Sex", K::Boolean, &P::ShowSex, D::Catalogue, 10, Any},
    {"Show Energy", K::Boolean, &P::ShowEnergy, D::Catalogue, 12, Any},
    {"Show Activity", K::Boolean, &P::ShowActivity, D::Catalogue, 13, Any},
    {"Show Partner", K::Boolean, &P::ShowPartner, D::Catalogue, 14, Any},
    {"History Color", K::ColorName, &P::HistoryColorName, D::Catalogue, 9, Any},
}};

constexpr int ReadCount = 16;

constexpr std::array<const SpeciesSetting*, ReadCount> MakeReadOrder() {
    std::array<const SpeciesSetting*, ReadCount> order{};
    for (const auto& entry : SpeciesTable) {
        if (entry.ReadPosition >= 0) order[static_cast<std::size_t>(entry.ReadPosition)] = &entry;
    }
    return order;
}

constexpr std::array<const SpeciesSetting*, ReadCount> ReadOrder = MakeReadOrder();

constexpr bool ReadOrderIsComplete() {
    for (const auto* entry : ReadOrder) {
        if (entry == nullptr) return false;
    }
    int read = 0;
    for (const auto& entry : SpeciesTable) read += entry.ReadPosition >= 0 ? 1 : 0;
    return read == ReadCount;
}
static_assert(ReadOrderIsComplete(), "every read position appears exactly once");

}  // namespace

std::span<const SaverOptionSetting> SaverOptionSettings() { return SaverOptionTable; }

std::span<const SpeciesSetting> SpeciesSettings() { return SpeciesTable; }

std::span<const SpeciesSetting* const> SpeciesReadOrder() { return ReadOrder; }

std::string SpeciesSection(int index) { return std::to_string(index) + " Properties"; }

const SaverOptionSetting* FindSaverOptionSetting(std::string_view name) {
    for (const auto& entry : SaverOptionTable) {
        if (name == entry.Name) return &entry;
    }
    return nullptr;
}

const SpeciesSetting* FindSpeciesSetting(std::string_view name) {
    for (const auto& entry : SpeciesTable) {
        if (name == entry.Name) return &entry;
    }
    return nullptr;
}

}  // namespace tavones
