#include "options/AccessKeys.h"

#include <array>

namespace tavones {
namespace {

using C = ControlId;

constexpr PageAccessKey SaverAppearanceKeys[] = {
    {'A', C::ShowActivityBox}, {'C', C::ShowCensusBox},   {'L', C::ShowLegendBox},   {'H', C::ShowHistoryBox},
    {'B', C::BackColorButton}, {'T', C::TextColorButton}, {'I', C::LineColorButton},
};
constexpr PageAccessKey SaverGeneralKeys[] = {
    {'M', C::MaxPopulationSpin}, {'S', C::SimulationSpeedSlider},  {'V', C::VertScrollBox},
    {'T', C::VertStepSpin},      {'D', C::VertDirectionSelector},  {'H', C::HorizScrollBox},
    {'E', C::HorizStepSpin},     {'I', C::HorizDirectionSelector}, {'P', C::ScrollSpeedSlider},
    {'R', C::AutoRecreateBox},   {'C', C::StableCyclesSpin},       {'O', C::EvolutionBox},
};
constexpr PageAccessKey SpeciesAppearanceKeys[] = {
    {'C', C::SpeciesSelector},      {'N', C::DisplayNameEdit},        {'E', C::DescriptionEdit},
    {'P', C::PictureButton},        {'H', C::HistoryColorButton},     {'X', C::SpeciesShowSexBox},
    {'Y', C::SpeciesShowEnergyBox}, {'A', C::SpeciesShowActivityBox}, {'T', C::SpeciesShowPartnerBox},
    {'L', C::ApplyNameButton},      {'O', C::CopyShowToAllButton},
};
constexpr PageAccessKey SpeciesSettingsKeys[] = {
    {'C', C::SpeciesSelector},       {'W', C::StartingCountSpin}, {'P', C::PlantBox},
    {'M', C::MetabolismSlider},      {'I', C::MinEnergySpin},     {'A', C::MaxEnergySpin},
    {'F', C::InfluenceDistanceSpin}, {'N', C::ChildrenSpin},      {'B', C::BirthEnergySpin},
};
constexpr PageAccessKey SpeciesDietKeys[] = {
    {'C', C::SpeciesSelector},
    {'A', C::AvailableFoodsList},
};

struct TabKeys {
    ControlId PageControl;
    std::array<char, 3> Keys;  // by page; 0 where a page has none
};
constexpr TabKeys OuterTabs{C::DialogTabs, {'S', 'C', 0}};
constexpr TabKeys SaverTabs{C::SaverOptionTabs, {'A', 'G', 0}};
constexpr TabKeys SpeciesTabs{C::SpeciesTabs, {'A', 'S', 'D'}};

constexpr PageAccessKey ButtonKeys[] = {{'D', C::DefaultsButton}, {'H', C::HelpButton}};

char Upper(char key) { return key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key; }

int TabIn(const TabKeys& tabs, char key) {
    for (std::size_t page = 0; page < tabs.Keys.size(); ++page)
        if (tabs.Keys[page] != 0 && tabs.Keys[page] == key) return static_cast<int>(page);
    return -1;
}

bool IsSaverPage(OptionsPage page) { return page == OptionsPage::SaverAppearance || page == OptionsPage::SaverGeneral; }

}  // namespace

std::span<const PageAccessKey> AccessKeysOf(OptionsPage page) {
    switch (page) {
        case OptionsPage::SaverAppearance:
            return SaverAppearanceKeys;
        case OptionsPage::SaverGeneral:
            return SaverGeneralKeys;
        case OptionsPage::SpeciesAppearance:
            return SpeciesAppearanceKeys;
        case OptionsPage::SpeciesSettings:
            return SpeciesSettingsKeys;
        case OptionsPage::SpeciesDiet:
            return SpeciesDietKeys;
    }
    return {};
}

int TabWithAccessKey(ControlId pageControl, char key) {
    key = Upper(key);
    for (const TabKeys* tabs : {&OuterTabs, &SaverTabs, &SpeciesTabs})
        if (tabs->PageControl == pageControl) return TabIn(*tabs, key);
    return -1;
}

std::optional<AccessTarget> ResolveAccessKey(char key, OptionsPage shown) {
    key = Upper(key);
    for (const PageAccessKey& own : AccessKeysOf(shown))
        if (own.Key == key) return AccessTarget{own.Target};
    const TabKeys& inner = IsSaverPage(shown) ? SaverTabs : SpeciesTabs;
    for (const TabKeys* tabs : {&inner, &OuterTabs}) {
        const int page = TabIn(*tabs, key);
        if (page >= 0) return AccessTarget{tabs->PageControl, page};
    }
    for (const PageAccessKey& button : ButtonKeys)
        if (button.Key == key) return AccessTarget{button.Target};
    return std::nullopt;
}

}  // namespace tavones
