#include "options/SpeciesPages.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <utility>

#include "options/DietLists.h"
#include "options/FormControls.h"
#include "options/NameList.h"
#include "options/OptionsView.h"
#include "options/PictureChooser.h"
#include "options/SpeciesItems.h"
#include "store/ColorNames.h"
#include "store/SettingsTable.h"
#include "util/IntMath.h"
#include "util/Text.h"

namespace tavones {
namespace {

using C = ControlId;

// The dialog limits of a stored value; every name asked for is in the table.
const DialogLimits& SpeciesLimits(const char* name) {
    static constexpr DialogLimits None{};
    const SpeciesSetting* setting = FindSpeciesSetting(name);
    return setting != nullptr ? setting->Dialog : None;
}

// Why a display name cannot be taken, or null when it can.
const char* RejectedNameReason(const std::string& name) {
    if (name.empty()) return "A creature needs a name.";
    if (name.find(',') != std::string::npos) return "A name cannot hold a comma: food lists separate names with it.";
    return nullptr;
}

// |stepSize| limited to the Metabolism slider, without overflowing on INT_MIN.
long long Magnitude(int value) { return value < 0 ? -static_cast<long long>(value) : value; }

}  // namespace

SpeciesPages::SpeciesPages(Settings& settings, FormControls& controls, OptionsView& view, DietLists& diet,
                           int pictureCount)
    : settings_(settings), controls_(controls), view_(view), diet_(diet), pictureCount_(pictureCount) {
    // As designed: no name change to apply; the colour's name and the
    // picture's index are kept in hidden controls.
    controls_.Control(C::ApplyNameButton).Enabled = false;
    for (ControlId id : {C::HistoryColorEdit, C::PictureIndexSpin}) controls_.Control(id).Visible = false;
}

bool SpeciesPages::SpeciesShown() const { return IsSpecies(settings_.SaverOptions.CreatureSelected); }

tCreatureProperties& SpeciesPages::ShownRecord() {
    return settings_.CreatureProperties[static_cast<std::size_t>(settings_.SaverOptions.CreatureSelected)];
}

void SpeciesPages::SetLimits() {
    FormControls& c = controls_;
    // The limits come from the one table of settings. The hidden picture
    // index keeps whatever the settings hold.
    c.SetLimits(C::PictureIndexSpin, 0, 0);
    const DialogLimits& step = SpeciesLimits("Step Size");
    c.SetLimits(C::MetabolismSlider, step);
    c.SetLimits(C::MetabolismSpin, IntMax(step.Min, 1), step.Max);
    c.SetLimits(C::MinEnergySlider, SpeciesLimits("Min Energy"));
    c.SetLimits(C::MinEnergySpin, SpeciesLimits("Min Energy"));
    // The maximum's slider starts one above its spin edit.
    const DialogLimits& maximum = SpeciesLimits("Max Energy");
    c.SetLimits(C::MaxEnergySlider, maximum.Min + 1, maximum.Max);
    c.SetLimits(C::MaxEnergySpin, maximum);
    c.SetLimits(C::InfluenceDistanceSpin, SpeciesLimits("Influence Distance"));
    c.SetLimits(C::ChildrenSpin, SpeciesLimits("Number Of Children"));
    c.SetLimits(C::StartingCountSpin, SpeciesLimits("Starting Count"));
    c.SetLimits(C::BirthEnergySpin, SpeciesLimits("Energy"));
    c.Control(C::DisplayNameEdit).MaxLength = SpeciesLimits("Display Name").MaxLength;
    c.Changed(C::DisplayNameEdit);
    // A slider always stands within its limits, and a coupled spin edit
    // starts at its slider's position: showing a value the slider already
    // stands at passes nothing on.
    const std::pair<ControlId, ControlId> coupled[] = {{C::MetabolismSlider, C::MetabolismSpin},
                                                       {C::MinEnergySlider, C::MinEnergySpin},
                                                       {C::MaxEnergySlider, C::MaxEnergySpin}};
    for (const auto& [track, spin] : coupled) {
        ControlState& slider = c.Control(track);
        slider.Position = std::clamp(slider.Position, slider.Min, slider.Max);
    }
    for (const auto& [track, spin] : coupled) {
        c.Control(spin).Text = std::to_string(c.State(spin).ClampToLimits(c.State(track).Position));
        c.Changed(spin);
    }
}

void SpeciesPages::Create() {
    updating_ = false;
    ReloadSelector(settings_.SaverOptions.CreatureSelected);
    ComboBox1Change();
}

void SpeciesPages::ShowAgain(int shown) {
    const int species = IsSpecies(shown) ? shown : settings_.SaverOptions.CreatureSelected;
    settings_.SaverOptions.CreatureSelected = species;
    // The selector first: the diet lists match food names against its items,
    // which may still hold names the restored table no longer has.
    ReloadSelector(species);
    if (IsSpecies(species)) ShowSpecies(settings_.CreatureProperties[static_cast<std::size_t>(species)]);
}

void SpeciesPages::FillSpeciesSelector() {
    controls_.SetItems(C::SpeciesSelector, SpeciesItems(settings_.CreatureProperties));
}

void SpeciesPages::ReloadSelector(int species) {
    FillSpeciesSelector();
    controls_.SetItemIndex(C::SpeciesSelector, species);
    const ControlState& selector = controls_.State(C::SpeciesSelector);
    loadedName_ = selector.ItemIndex >= 0 ? selector.Items[static_cast<std::size_t>(selector.ItemIndex)].Text : "";
}

void SpeciesPages::ComboBox1Change() {
    tSaverOptions& o = settings_.SaverOptions;
    const int picked = controls_.State(C::SpeciesSelector).ItemIndex;
    bool nameChanged = false;
    std::string newName;
    if (picked != o.CreatureSelected && SpeciesShown()) {
        StoreSpecies();
        newName = ShownRecord().DisplayName;
        nameChanged = newName != loadedName_;
    }
    if (!IsSpecies(picked)) return;
    if (nameChanged) {
        FillSpeciesSelector();
        controls_.SetItemIndex(C::SpeciesSelector, picked);
        PropagateRename(newName);
    }
    ShowSpecies(settings_.CreatureProperties[static_cast<std::size_t>(picked)]);
    o.CreatureSelected = picked;
    loadedName_ = settings_.CreatureProperties[static_cast<std::size_t>(picked)].DisplayName;
}

void SpeciesPages::PropagateRename(const std::string& newName) {
    if (newName == loadedName_) return;
    for (auto& species : settings_.CreatureProperties) {
        species.FoodList = ReplaceNameInList(species.FoodList, ',', loadedName_, newName);
    }
    loadedName_ = newName;
}

void SpeciesPages::PropagateShownRename() {
    if (SpeciesShown()) PropagateRename(ShownRecord().DisplayName);
}

void SpeciesPages::ShowSpecies(const tCreatureProperties& s) {
    FormControls& c = controls_;
    c.SetSpinValue(C::StartingCountSpin, s.StartingCount);
    c.SetPosition(C::MetabolismSlider, Magnitude(s.StepSize));
    c.SetSpinValue(C::MetabolismSpin, c.State(C::MetabolismSlider).Position);
    c.SetChecked(C::PlantBox, s.StepSize < 0);
    // A minimum typed for the species shown before limits only that one.
    c.SetLimits(C::BirthEnergySpin, SpeciesLimits("Energy"));
    c.SetSpinValue(C::BirthEnergySpin, s.BirthEnergy);
    c.SetPosition(C::MinEnergySlider, s.MinEnergy);
    c.SetPosition(C::MaxEnergySlider, s.MaxEnergy);
    c.SetSpinValue(C::ChildrenSpin, s.NumberOfChildren);
    c.SetSpinValue(C::InfluenceDistanceSpin, s.InfluenceDistance);
    c.SetText(C::DisplayNameEdit, s.DisplayName);
    c.SetText(C::PluralNameLabel, s.DisplayName + "s");
    c.SetText(C::DescriptionEdit, s.Description);
    c.SetSpinValue(C::PictureIndexSpin, s.BitmapIndex);
    c.Control(C::SpeciesPicture).Picture = s.BitmapIndex;
    c.Changed(C::SpeciesPicture);
    c.SetText(C::HistoryColorEdit, s.HistoryColorName);
    c.SetColor(C::HistoryColorEdit, s.HistoryColor);
    c.SetColor(C::HistoryColorSwatch, s.HistoryColor);
    c.SetChecked(C::SpeciesShowSexBox, s.ShowSex);
    c.SetChecked(C::SpeciesShowEnergyBox, s.ShowEnergy);
    c.SetChecked(C::SpeciesShowActivityBox, s.ShowActivity);
    c.SetChecked(C::SpeciesShowPartnerBox, s.ShowPartner);
    diet_.Show(s);
    c.SetEnabled(C::ApplyNameButton, false);
    c.SetEnabled(C::CopyShowToAllButton, false);
    // Showing ticks Plant for a plant: nothing of the user's to give back.
    foodListBeforePlant_.reset();
    c.MarkShown({C::StartingCountSpin, C::MetabolismSlider, C::MetabolismSpin, C::PlantBox, C::BirthEnergySpin,
                 C::MinEnergySlider, C::MinEnergySpin, C::MaxEnergySlider, C::MaxEnergySpin, C::ChildrenSpin,
                 C::InfluenceDistanceSpin});
}

tCreatureProperties SpeciesPages::PageToSpecies() const {
    const FormControls& c = controls_;
    // The record's own position: the selector may already show the species
    // being switched to while the one being left is stored.
    const int index = settings_.SaverOptions.CreatureSelected;
    // A number left as shown keeps the record's value, even one beyond what
    // its control can show.
    const tCreatureProperties& record = settings_.CreatureProperties[static_cast<std::size_t>(index)];
    tCreatureProperties s;
    s.Index = index;
    const auto number = [&c](std::initializer_list<ControlId> shownBy, ControlId valueOf, int stored) {
        return c.ChangedSinceShown(shownBy) ? c.SpinValue(valueOf) : stored;
    };
    s.StartingCount = number({C::StartingCountSpin}, C::StartingCountSpin, record.StartingCount);
    if (c.ChangedSinceShown({C::MetabolismSlider, C::MetabolismSpin, C::PlantBox})) {
        const long long magnitude = c.ChangedSinceShown({C::MetabolismSlider, C::MetabolismSpin})
                                        ? c.State(C::MetabolismSlider).Position
                                        : std::min<long long>(Magnitude(record.StepSize), INT_MAX);
        s.StepSize = static_cast<int>(c.State(C::PlantBox).Checked ? -magnitude : magnitude);
    } else {
        s.StepSize = record.StepSize;
    }
    s.BirthEnergy = number({C::BirthEnergySpin}, C::BirthEnergySpin, record.BirthEnergy);
    s.MinEnergy = number({C::MinEnergySlider, C::MinEnergySpin}, C::MinEnergySpin, record.MinEnergy);
    s.MaxEnergy = number({C::MaxEnergySlider, C::MaxEnergySpin}, C::MaxEnergySpin, record.MaxEnergy);
    s.NumberOfChildren = number({C::ChildrenSpin}, C::ChildrenSpin, record.NumberOfChildren);
    s.InfluenceDistance = number({C::InfluenceDistanceSpin}, C::InfluenceDistanceSpin, record.InfluenceDistance);
    s.DisplayName = c.State(C::DisplayNameEdit).Text;
    s.Description = c.State(C::DescriptionEdit).Text;
    s.HistoryColorName = c.State(C::HistoryColorEdit).Text;
    s.HistoryColor = ResolveColorName(s.HistoryColorName);
    s.BitmapIndex = c.SpinValue(C::PictureIndexSpin);
    s.ShowSex = c.State(C::SpeciesShowSexBox).Checked;
    s.ShowEnergy = c.State(C::SpeciesShowEnergyBox).Checked;
    s.ShowActivity = c.State(C::SpeciesShowActivityBox).Checked;
    s.ShowPartner = c.State(C::SpeciesShowPartnerBox).Checked;
    if (!c.State(C::PlantBox).Checked) s.FoodList = diet_.FoodList();
    return s;
}

void SpeciesPages::StoreSpecies() {
    if (!SpeciesShown()) return;
    tCreatureProperties& record = ShownRecord();
    tCreatureProperties edited = PageToSpecies();
    // Food lists are names joined by commas: a new name that is empty or
    // holds a comma would break every list naming it. A name that came so
    // from the file is left as it is.
    if (edited.DisplayName != record.DisplayName) {
        if (const char* reason = RejectedNameReason(edited.DisplayName)) {
            edited.DisplayName = record.DisplayName;
            controls_.SetText(C::DisplayNameEdit, record.DisplayName);
            controls_.SetEnabled(C::ApplyNameButton, false);
            view_.ShowNotice(std::string(reason) + " The name \"" + record.DisplayName + "\" is kept.");
        }
    }
    CopyKeepingPicture(record, edited);
}

void SpeciesPages::BtnApplyClick() {
    const bool shown = SpeciesShown();
    std::string oldName;
    std::string newName;
    if (shown) {
        auto& record = ShownRecord();
        oldName = record.DisplayName;
        StoreSpecies();
        newName = record.DisplayName;
    }
    FillSpeciesSelector();
    if (shown) diet_.Rename(oldName, newName);
    controls_.SetItemIndex(C::SpeciesSelector, settings_.SaverOptions.CreatureSelected);
    controls_.SetEnabled(C::ApplyNameButton, false);
}

void SpeciesPages::Edit_DisplayNameChange() { controls_.SetEnabled(C::ApplyNameButton, true); }

void SpeciesPages::Check_ShowSexClick() { controls_.SetEnabled(C::CopyShowToAllButton, true); }

void SpeciesPages::BtnPropagateClick() {
    // With no species shown the boxes show nobody's flags.
    if (!SpeciesShown()) return;
    const FormControls& c = controls_;
    for (auto& species : settings_.CreatureProperties) {
        species.ShowSex = c.State(C::SpeciesShowSexBox).Checked;
        species.ShowEnergy = c.State(C::SpeciesShowEnergyBox).Checked;
        species.ShowActivity = c.State(C::SpeciesShowActivityBox).Checked;
        species.ShowPartner = c.State(C::SpeciesShowPartnerBox).Checked;
    }
}

void SpeciesPages::BtnSelHistcolorClick() {
    // A text that names no colour starts the dialog from the colour it is
    // shown in (clAqua), so the user can always repair it.
    const TColor picked = view_.SelectColor(ResolveColorName(controls_.State(C::HistoryColorEdit).Text));
    controls_.SetText(C::HistoryColorEdit, ColorToName(picked));
    controls_.SetColor(C::HistoryColorEdit, picked);
    controls_.SetColor(C::HistoryColorSwatch, picked);
}

void SpeciesPages::BtnSelImageClick() {
    PictureChooser chooser(settings_, pictureCount_, controls_.SpinValue(C::PictureIndexSpin));
    if (!view_.ChoosePicture(chooser)) return;
    const int choice = chooser.PictureChoice();
    controls_.SetSpinValue(C::PictureIndexSpin, choice);
    controls_.Control(C::SpeciesPicture).Picture = choice;
    controls_.Changed(C::SpeciesPicture);
    const int species = controls_.State(C::SpeciesSelector).ItemIndex;
    if (!IsSpecies(species)) return;
    settings_.CreatureProperties[static_cast<std::size_t>(species)].BitmapIndex = choice;
    // The species' items show the new picture at once.
    controls_.Changed(C::SpeciesSelector);
    diet_.PicturesChanged();
}

void SpeciesPages::CheckIsAPlantClick() {
    const bool plant = controls_.State(C::PlantBox).Checked;
    if (plant) {
        // Kept while the species is shown: unticking gives the list back,
        // so a tick and an untick lose nothing.
        foodListBeforePlant_ = diet_.FoodList();
        diet_.ShowPlant(true);
        return;
    }
    diet_.ShowPlant(false);
    if (!foodListBeforePlant_ || !SpeciesShown()) return;
    tCreatureProperties shown = ShownRecord();
    shown.FoodList = *foodListBeforePlant_;
    diet_.Show(shown);
    foodListBeforePlant_.reset();
}

void SpeciesPages::TrackToSpin(ControlId track, ControlId spin) {
    if (updating_) return;
    updating_ = true;
    controls_.SetSpinValue(spin, controls_.State(track).Position);
    updating_ = false;
}

void SpeciesPages::Spin_StepSizeChange() {
    if (updating_) return;
    updating_ = true;
    controls_.SetPosition(C::MetabolismSlider, controls_.SpinValue(C::MetabolismSpin));
    updating_ = false;
}

void SpeciesPages::Spin_MaxenergyChange() {
    if (updating_) return;
    updating_ = true;
    controls_.SetPosition(C::MaxEnergySlider, controls_.SpinValue(C::MaxEnergySpin));
    updating_ = false;
}

void SpeciesPages::Spin_MinenergyChange() {
    if (updating_) return;
    // Only a minimum typed by the user raises Birth energy; the lower limit
    // holds while this species is shown (showing another lifts it).
    const int minimum = controls_.SpinValue(C::MinEnergySpin);
    controls_.SetLimits(C::BirthEnergySpin, minimum, controls_.State(C::BirthEnergySpin).Max);
    controls_.SetSpinValue(C::BirthEnergySpin, IntMax(controls_.SpinValue(C::BirthEnergySpin), minimum));
    updating_ = true;
    controls_.SetPosition(C::MinEnergySlider, minimum);
    updating_ = false;
}

}  // namespace tavones
