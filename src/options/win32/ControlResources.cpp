#include "options/win32/ControlResources.h"

#include <windows.h>

#include <array>
#include <utility>

#include "options/win32/OptionsDialogIds.h"

namespace tavones {
namespace {

using C = ControlId;

constexpr std::array<std::pair<ControlId, int>, ControlCount> Resources = {{
    {C::DialogTabs, IDC_DIALOG_TABS},
    {C::SaverOptionTabs, IDC_SAVER_OPTION_TABS},
    {C::SpeciesTabs, IDC_SPECIES_TABS},
    {C::AboutButton, IDC_ABOUT},
    {C::HelpButton, IDC_HELP_BUTTON},
    {C::DefaultsButton, IDC_DEFAULTS},
    {C::OkButton, IDOK},
    {C::CancelButton, IDCANCEL},
    {C::ShowActivityBox, IDC_SHOW_ACTIVITY},
    {C::ShowCensusBox, IDC_SHOW_CENSUS},
    {C::ShowLegendBox, IDC_SHOW_LEGEND},
    {C::ShowHistoryBox, IDC_SHOW_HISTORY},
    {C::BackColorLabel, IDC_BACK_COLOR_LABEL},
    {C::BackColorSwatch, IDC_BACK_COLOR_SWATCH},
    {C::BackColorButton, IDC_BACK_COLOR_BUTTON},
    {C::TextColorLabel, IDC_TEXT_COLOR_LABEL},
    {C::TextColorSwatch, IDC_TEXT_COLOR_SWATCH},
    {C::TextColorButton, IDC_TEXT_COLOR_BUTTON},
    {C::LineColorLabel, IDC_LINE_COLOR_LABEL},
    {C::LineColorSwatch, IDC_LINE_COLOR_SWATCH},
    {C::LineColorButton, IDC_LINE_COLOR_BUTTON},
    {C::MaxPopulationSpin, IDC_MAX_POPULATION},
    {C::RequiredPopulationLabel, IDC_REQUIRED_POPULATION},
    {C::SimulationSpeedSlider, IDC_SIMULATION_SPEED},
    {C::VertScrollBox, IDC_VERT_SCROLL},
    {C::VertStepLabel, IDC_VERT_STEP_LABEL},
    {C::VertStepSpin, IDC_VERT_STEP},
    {C::VertDirectionLabel, IDC_VERT_DIRECTION_LABEL},
    {C::VertDirectionSelector, IDC_VERT_DIRECTION},
    {C::HorizScrollBox, IDC_HORIZ_SCROLL},
    {C::HorizStepLabel, IDC_HORIZ_STEP_LABEL},
    {C::HorizStepSpin, IDC_HORIZ_STEP},
    {C::HorizDirectionLabel, IDC_HORIZ_DIRECTION_LABEL},
    {C::HorizDirectionSelector, IDC_HORIZ_DIRECTION},
    {C::ScrollSpeedLabel, IDC_SCROLL_SPEED_LABEL},
    {C::ScrollSlowLabel, IDC_SCROLL_SLOW_LABEL},
    {C::ScrollSpeedSlider, IDC_SCROLL_SPEED},
    {C::ScrollFastLabel, IDC_SCROLL_FAST_LABEL},
    {C::AutoRecreateBox, IDC_AUTO_RECREATE},
    {C::StableCyclesSpin, IDC_STABLE_CYCLES},
    {C::StableCyclesLabel, IDC_STABLE_CYCLES_LABEL},
    {C::EvolutionBox, IDC_EVOLUTION},
    {C::SpeciesSelector, IDC_SPECIES_SELECTOR},
    {C::DisplayNameEdit, IDC_DISPLAY_NAME},
    {C::DescriptionEdit, IDC_DESCRIPTION},
    {C::SpeciesPicture, IDC_SPECIES_PICTURE},
    {C::PictureIndexSpin, 0},
    {C::PictureButton, IDC_PICTURE_BUTTON},
    {C::HistoryColorSwatch, IDC_HISTORY_COLOR_SWATCH},
    {C::HistoryColorEdit, 0},
    {C::HistoryColorButton, IDC_HISTORY_COLOR_BUTTON},
    {C::SpeciesShowSexBox, IDC_SPECIES_SHOW_SEX},
    {C::SpeciesShowEnergyBox, IDC_SPECIES_SHOW_ENERGY},
    {C::SpeciesShowActivityBox, IDC_SPECIES_SHOW_ACTIVITY},
    {C::SpeciesShowPartnerBox, IDC_SPECIES_SHOW_PARTNER},
    {C::ApplyNameButton, IDC_APPLY_NAME},
    {C::CopyShowToAllButton, IDC_COPY_SHOW},
    {C::StartingCountSpin, IDC_STARTING_COUNT},
    {C::PluralNameLabel, IDC_PLURAL_NAME},
    {C::PlantBox, IDC_PLANT},
    {C::MetabolismSlider, IDC_METABOLISM_SLIDER},
    {C::MetabolismSpin, IDC_METABOLISM},
    {C::MinEnergySlider, IDC_MIN_ENERGY_SLIDER},
    {C::MinEnergySpin, IDC_MIN_ENERGY},
    {C::MaxEnergySlider, IDC_MAX_ENERGY_SLIDER},
    {C::MaxEnergySpin, IDC_MAX_ENERGY},
    {C::InfluenceDistanceSpin, IDC_INFLUENCE_DISTANCE},
    {C::ChildrenSpin, IDC_CHILDREN},
    {C::BirthEnergySpin, IDC_BIRTH_ENERGY},
    {C::DietPanel, IDC_DIET_PANEL},
    {C::AvailableFoodsList, IDC_AVAILABLE_FOODS},
    {C::EatList, IDC_EAT},
    {C::IncludeButton, IDC_INCLUDE},
    {C::IncludeAllButton, IDC_INCLUDE_ALL},
    {C::ExcludeButton, IDC_EXCLUDE},
    {C::ExcludeAllButton, IDC_EXCLUDE_ALL},
    {C::EatenByList, IDC_EATEN_BY},
    {C::PlantNoteLabel, IDC_PLANT_NOTE},
}};

// The rows stand in the control table's order, so a control's row is found
// by its number.
constexpr bool InTableOrder() {
    for (std::size_t i = 0; i < Resources.size(); ++i) {
        if (static_cast<std::size_t>(Resources[i].first) != i) return false;
    }
    return true;
}
static_assert(InTableOrder(), "one row per control, in the control table's order");

}  // namespace

int ResourceIdOf(ControlId id) { return Resources[static_cast<std::size_t>(id)].second; }

std::optional<ControlId> ControlOfResource(int resourceId) {
    if (resourceId == 0) return std::nullopt;
    for (const auto& [id, resource] : Resources) {
        if (resource == resourceId) return id;
    }
    return std::nullopt;
}

}  // namespace tavones
