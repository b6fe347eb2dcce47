#include "options/TFmEvoOptions.h"

#include <algorithm>
#include <utility>

#include "options/ControlTable.h"
#include "options/NameList.h"
#include "options/OptionsView.h"
#include "options/PictureChooser.h"
#include "store/Defaults.h"
#include "store/SettingsTable.h"
#include "util/IntMath.h"
#include "util/Text.h"

namespace tavones {
namespace {

using C = ControlId;

constexpr int PageCount = 2;         // PageControl: saver options, creature properties
constexpr int OptionsPageCount = 2;  // PageControl2: appearance, general
constexpr int CreaturePageCount = 3; // PageControl1: appearance, settings, diet
// Pages shown when the remembered index is no page of the control.
constexpr int DesignedPage = 1;
constexpr int DesignedOptionsPage = 1;
constexpr int DesignedCreaturePage = 0;

// The dialog limits of a stored value; every name asked for is in the table.
const DialogLimits& SaverLimits(const char* name) {
    static constexpr DialogLimits None{};
    const SaverOptionSetting* setting = FindSaverOptionSetting(name);
    return setting != nullptr ? setting->Dialog : None;
}

const DialogLimits& SpeciesLimits(const char* name) {
    static constexpr DialogLimits None{};
    const SpeciesSetting* setting = FindSpeciesSetting(name);
    return setting != nullptr ? setting->Dialog : None;
}

// The scroll speed slider's position is this minus the delay: one more
// than the slider's maximum, so "Fast" is a delay of 1.
int ScrollSpeedBase() { return SaverLimits("Scroll Delay").ReversedFrom; }

bool IsSpecies(int index) { return index >= 0 && index < SpeciesCount; }

int FindName(const std::vector<ListItem>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (SameNameIgnoringCase(items[i].Text, name)) return static_cast<int>(i);
    }
    return -1;
}

std::vector<ListItem> SpeciesItems(const CreaturePropertiesArray& table) {
    std::vector<ListItem> items;
    for (int j = 0; j < SpeciesCount; ++j) items.push_back({table[static_cast<std::size_t>(j)].DisplayName, j, false});
    return items;
}

// |stepSize| limited to the Metabolism slider, without overflowing on INT_MIN.
long long Magnitude(int value) { return value < 0 ? -static_cast<long long>(value) : value; }

}  // namespace

TFmEvoOptions::TFmEvoOptions(Settings& settings, OptionsView& view, std::function<void(Settings&)> loadSettings,
                             int pictureCount)
    : settings_(settings), view_(view), loadSettings_(std::move(loadSettings)), pictureCount_(pictureCount) {
    // The form as designed, before creation runs.
    Control(C::DialogTabs).Max = PageCount - 1;
    Control(C::DialogTabs).Position = DesignedPage;
    Control(C::SaverOptionTabs).Max = OptionsPageCount - 1;
    Control(C::SaverOptionTabs).Position = DesignedOptionsPage;
    Control(C::SpeciesTabs).Max = CreaturePageCount - 1;
    Control(C::SpeciesTabs).Position = DesignedCreaturePage;
    Control(C::VertDirectionSelector).Items = {{"Downwards", 0, false}, {"Upwards", 1, false}};
    Control(C::HorizDirectionSelector).Items = {{"Right", 0, false}, {"Left", 1, false}};
    for (ControlId id : {C::ApplyNameButton, C::ExcludeButton, C::ExcludeAllButton}) Control(id).Enabled = false;
    for (ControlId id : {C::PlantNoteLabel, C::HistoryColorEdit, C::PictureIndexSpin}) Control(id).Visible = false;
    for (int i = 0; i < ControlCount; ++i) {
        if (KindOf(static_cast<ControlId>(i)) == ControlKind::SpinEdit) {
            controls_[static_cast<std::size_t>(i)].Text.assign(1, '0');
        }
    }
}

int TFmEvoOptions::ItemPicture(const ListItem& item) const {
    return IsSpecies(item.Object) ? settings_.CreatureProperties[static_cast<std::size_t>(item.Object)].BitmapIndex
                                  : -1;
}

bool TFmEvoOptions::SpeciesShown() const { return IsSpecies(settings_.SaverOptions.CreatureSelected); }

tCreatureProperties& TFmEvoOptions::ShownRecord() {
    return settings_.CreatureProperties[static_cast<std::size_t>(settings_.SaverOptions.CreatureSelected)];
}

// ---- setters -------------------------------------------------------------

void TFmEvoOptions::Changed(ControlId id) { view_.ControlChanged(id); }

void TFmEvoOptions::SetEnabled(ControlId id, bool enabled) {
    if (State(id).Enabled == enabled) return;
    Control(id).Enabled = enabled;
    Changed(id);
}

void TFmEvoOptions::SetVisible(ControlId id, bool visible) {
    if (State(id).Visible == visible) return;
    Control(id).Visible = visible;
    Changed(id);
}

void TFmEvoOptions::SetChecked(ControlId id, bool checked) {
    if (State(id).Checked == checked) return;
    Control(id).Checked = checked;
    Changed(id);
    RunClick(id);
}

void TFmEvoOptions::SetPosition(ControlId id, long long position) {
    ControlState& control = Control(id);
    const int clamped = static_cast<int>(std::clamp<long long>(position, control.Min, control.Max));
    if (control.Position == clamped) return;
    control.Position = clamped;
    Changed(id);
    RunChange(id);
}

void TFmEvoOptions::SetSpinValue(ControlId id, long long value) {
    ControlState& control = Control(id);
    std::string text = std::to_string(control.ClampToLimits(value));
    if (control.Text == text) return;
    control.Text = std::move(text);
    Changed(id);
    RunChange(id);
}

void TFmEvoOptions::SetText(ControlId id, const std::string& text) {
    if (State(id).Text == text) return;
    Control(id).Text = text;
    Changed(id);
    RunChange(id);
}

void TFmEvoOptions::SetColor(ControlId id, TColor color) {
    if (State(id).Color == color) return;
    Control(id).Color = color;
    Changed(id);
}

void TFmEvoOptions::SetItems(ControlId id, std::vector<ListItem> items) {
    ControlState& control = Control(id);
    control.Items = std::move(items);
    if (control.ItemIndex >= static_cast<int>(control.Items.size())) control.ItemIndex = -1;
    Changed(id);
}

void TFmEvoOptions::SetItemIndex(ControlId id, int index) {
    ControlState& control = Control(id);
    control.ItemIndex = index >= 0 && index < static_cast<int>(control.Items.size()) ? index : -1;
    Changed(id);
}

void TFmEvoOptions::SetLimits(ControlId id, const DialogLimits& limits) {
    if (limits.Limited) SetLimits(id, limits.Min, limits.Max);
    else SetLimits(id, 0, 0);
}

void TFmEvoOptions::SetLimits(ControlId id, int min, int max) {
    ControlState& control = Control(id);
    control.Min = min;
    control.Max = max;
    Changed(id);
}

void TFmEvoOptions::RunClick(ControlId id) {
    switch (id) {
        case C::ShowActivityBox:
        case C::ShowCensusBox:
        case C::ShowLegendBox:
        case C::ShowHistoryBox: Check_ShowActivityClick(); break;
        case C::VertScrollBox: Check_VertScrollClick(); break;
        case C::HorizScrollBox: Check_HorizScrollClick(); break;
        case C::AutoRecreateBox: Check_AutoRecreateClick(); break;
        case C::SpeciesShowSexBox:
        case C::SpeciesShowEnergyBox:
        case C::SpeciesShowActivityBox:
        case C::SpeciesShowPartnerBox: Check_ShowSexClick(); break;
        case C::PlantBox: CheckIsAPlantClick(); break;
        default: break;
    }
}

void TFmEvoOptions::RunChange(ControlId id) {
    switch (id) {
        case C::MetabolismSlider: TrackToSpin(C::MetabolismSlider, C::MetabolismSpin); break;
        case C::MinEnergySlider: TrackToSpin(C::MinEnergySlider, C::MinEnergySpin); break;
        case C::MaxEnergySlider: TrackToSpin(C::MaxEnergySlider, C::MaxEnergySpin); break;
        case C::MetabolismSpin: Spin_StepSizeChange(); break;
        case C::MinEnergySpin: Spin_MinenergyChange(); break;
        case C::MaxEnergySpin: Spin_MaxenergyChange(); break;
        case C::DisplayNameEdit: Edit_DisplayNameChange(); break;
        default: break;
    }
}

// ---- the user's actions --------------------------------------------------

void TFmEvoOptions::UserClick(ControlId id) {
    if (!State(id).Enabled) return;
    switch (id) {
        case C::AboutButton: BtnAboutClick(); break;
        case C::HelpButton: BtnHelpClick(); break;
        case C::DefaultsButton: BtnDefaultsClick(); break;
        case C::OkButton: OKBtnClick(); break;
        case C::CancelButton: CancelBtnClick(); break;
        case C::BackColorButton: BtnSelBackColorClick(); break;
        case C::TextColorButton: BtnSelTextColorClick(); break;
        case C::LineColorButton: BtnSelLineColorClick(); break;
        case C::PictureButton: BtnSelImageClick(); break;
        case C::HistoryColorButton: BtnSelHistcolorClick(); break;
        case C::ApplyNameButton: BtnApplyClick(); break;
        case C::CopyShowToAllButton: BtnPropagateClick(); break;
        case C::IncludeButton: IncludeBtnClick(); break;
        case C::IncludeAllButton: IncAllBtnClick(); break;
        case C::ExcludeButton: ExcludeBtnClick(); break;
        case C::ExcludeAllButton: ExcAllBtnClick(); break;
        default: break;
    }
}

void TFmEvoOptions::UserSetChecked(ControlId id, bool checked) { SetChecked(id, checked); }

void TFmEvoOptions::UserSetPosition(ControlId id, int position) { SetPosition(id, position); }

void TFmEvoOptions::UserSetSpinText(ControlId id, const std::string& text) {
    // Typing is not clamped until the spin edit loses the focus.
    SetText(id, text);
}

void TFmEvoOptions::UserLeaveSpin(ControlId id) {
    SetSpinValue(id, State(id).SpinValue());
}

void TFmEvoOptions::UserSetText(ControlId id, const std::string& text) { SetText(id, text); }

void TFmEvoOptions::UserSelectItem(ControlId id, int index) {
    SetItemIndex(id, index);
    if (id == C::SpeciesSelector) ComboBox1Change();
}

void TFmEvoOptions::UserSetSelection(ControlId id, const std::vector<int>& selectedRows) {
    ControlState& control = Control(id);
    for (auto& item : control.Items) item.Selected = false;
    for (int row : selectedRows) {
        if (row >= 0 && row < static_cast<int>(control.Items.size())) {
            control.Items[static_cast<std::size_t>(row)].Selected = true;
        }
    }
    DstListClick();
}

void TFmEvoOptions::UserSelectPage(ControlId id, int page) {
    ControlState& control = Control(id);
    if (page < control.Min || page > control.Max || page == control.Position) return;
    control.Position = page;
    if (id == C::DialogTabs || id == C::SaverOptionTabs) PageControl2Change();
}

// ---- the form: saver options ----------------------------------------------

void TFmEvoOptions::FormCreate() {
    // The dialog always starts from what the settings file holds.
    if (loadSettings_) loadSettings_(settings_);
    SetLimits();
    updating_ = false;

    SetItems(C::AvailableFoodsList, {});
    FillSpeciesSelector();
    SetItemIndex(C::SpeciesSelector, settings_.SaverOptions.CreatureSelected);
    const ControlState& selector = State(C::SpeciesSelector);
    loadedName_ = selector.ItemIndex >= 0 ? selector.Items[static_cast<std::size_t>(selector.ItemIndex)].Text : "";
    ComboBox1Change();

    const tSaverOptions& options = settings_.SaverOptions;
    SetPageOrDesigned(C::DialogTabs, options.DialogPage, DesignedPage);
    SetPageOrDesigned(C::SpeciesTabs, options.CreaturePage, DesignedCreaturePage);
    SetPageOrDesigned(C::SaverOptionTabs, options.OptionsPage, DesignedOptionsPage);
    PageControl2Change();
}

void TFmEvoOptions::SetPageOrDesigned(ControlId pageControl, int page, int designedPage) {
    ControlState& control = Control(pageControl);
    control.Position = page >= control.Min && page <= control.Max ? page : designedPage;
    Changed(pageControl);
}

void TFmEvoOptions::FormShow() {
    const tSaverOptions& o = settings_.SaverOptions;
    SetPosition(C::SimulationSpeedSlider, o.TimerTick);
    SetSpinValue(C::MaxPopulationSpin, o.MaxCreatures);
    SetChecked(C::ShowCensusBox, o.ShowCensus);
    SetChecked(C::ShowLegendBox, o.ShowLegend);
    SetChecked(C::ShowHistoryBox, o.ShowHistory);
    SetChecked(C::ShowActivityBox, o.ShowActivity);
    SetColor(C::BackColorSwatch, o.BackgroundColor);
    SetColor(C::TextColorSwatch, o.TextColor);
    SetColor(C::LineColorSwatch, o.LineColor);
    SetChecked(C::VertScrollBox, o.VertScroll);
    SetSpinValue(C::VertStepSpin, o.VertScrollStep);
    SetItemIndex(C::VertDirectionSelector, o.VertScrollDirUp ? 1 : 0);
    SetChecked(C::HorizScrollBox, o.HorizScroll);
    SetSpinValue(C::HorizStepSpin, o.HorizScrollStep);
    SetItemIndex(C::HorizDirectionSelector, o.HorizScrollDirLeft ? 1 : 0);
    SetChecked(C::AutoRecreateBox, o.AutoRecreate);
    SetSpinValue(C::StableCyclesSpin, o.AutoRecreateStableIterations);
    SetPosition(C::ScrollSpeedSlider, ScrollSpeedBase() - static_cast<long long>(o.ScrollDelay));
    SetChecked(C::EvolutionBox, o.Evolution);
    // The show group's rule too: a box left as it was runs no click, and
    // the rows must be greyed even when no box changed.
    Check_ShowActivityClick();
    Check_VertScrollClick();
    Check_HorizScrollClick();
    Check_AutoRecreateClick();
}

void TFmEvoOptions::FormDestroy() {
    tSaverOptions& o = settings_.SaverOptions;
    o.CreatureSelected = State(C::SpeciesSelector).ItemIndex;
    o.DialogPage = State(C::DialogTabs).Position;
    o.CreaturePage = State(C::SpeciesTabs).Position;
    o.OptionsPage = State(C::SaverOptionTabs).Position;
}

void TFmEvoOptions::Check_ShowActivityClick() {
    const bool any = State(C::ShowLegendBox).Checked || State(C::ShowCensusBox).Checked ||
                     State(C::ShowHistoryBox).Checked || State(C::ShowActivityBox).Checked;
    for (ControlId id : {C::TextColorLabel, C::TextColorButton, C::TextColorSwatch, C::LineColorLabel,
                         C::LineColorButton, C::LineColorSwatch}) {
        SetEnabled(id, any);
    }
}

void TFmEvoOptions::Check_VertScrollClick() {
    const bool on = State(C::VertScrollBox).Checked;
    for (ControlId id : {C::VertStepLabel, C::VertStepSpin, C::VertDirectionLabel, C::VertDirectionSelector}) {
        SetEnabled(id, on);
    }
    UpdateScrollSpeed();
}

void TFmEvoOptions::Check_HorizScrollClick() {
    const bool on = State(C::HorizScrollBox).Checked;
    for (ControlId id : {C::HorizStepLabel, C::HorizStepSpin, C::HorizDirectionLabel, C::HorizDirectionSelector}) {
        SetEnabled(id, on);
    }
    UpdateScrollSpeed();
}

void TFmEvoOptions::UpdateScrollSpeed() {
    const bool on = State(C::VertScrollBox).Checked || State(C::HorizScrollBox).Checked;
    for (ControlId id : {C::ScrollSpeedLabel, C::ScrollSlowLabel, C::ScrollFastLabel, C::ScrollSpeedSlider}) {
        SetEnabled(id, on);
    }
}

void TFmEvoOptions::Check_AutoRecreateClick() {
    const bool on = State(C::AutoRecreateBox).Checked;
    for (ControlId id : {C::StableCyclesSpin, C::StableCyclesLabel, C::EvolutionBox}) SetEnabled(id, on);
}

void TFmEvoOptions::SelectSwatchColor(ControlId shape) { SetColor(shape, view_.SelectColor(State(shape).Color)); }
void TFmEvoOptions::BtnSelBackColorClick() { SelectSwatchColor(C::BackColorSwatch); }
void TFmEvoOptions::BtnSelTextColorClick() { SelectSwatchColor(C::TextColorSwatch); }
void TFmEvoOptions::BtnSelLineColorClick() { SelectSwatchColor(C::LineColorSwatch); }

std::int64_t TFmEvoOptions::RequiredPopulation() const {
    std::int64_t sum = 0;
    for (const auto& species : settings_.CreatureProperties) sum += species.StartingCount;
    return sum;
}

void TFmEvoOptions::PageControl2Change() {
    BtnApplyClick();
    SetText(C::RequiredPopulationLabel, std::to_string(RequiredPopulation()));
}

void TFmEvoOptions::OKBtnClick() {
    StoreSpecies();
    if (SpeciesShown()) PropagateRename(ShownRecord().DisplayName);
    tSaverOptions& o = settings_.SaverOptions;
    o.TimerTick = State(C::SimulationSpeedSlider).Position;
    o.MaxCreatures = SpinValue(C::MaxPopulationSpin);
    o.ShowCensus = State(C::ShowCensusBox).Checked;
    o.ShowLegend = State(C::ShowLegendBox).Checked;
    o.ShowHistory = State(C::ShowHistoryBox).Checked;
    o.ShowActivity = State(C::ShowActivityBox).Checked;
    UpdateAnyOverlay(o);
    o.BackgroundColor = State(C::BackColorSwatch).Color;
    o.TextColor = State(C::TextColorSwatch).Color;
    o.LineColor = State(C::LineColorSwatch).Color;
    o.VertScroll = State(C::VertScrollBox).Checked;
    o.VertScrollStep = SpinValue(C::VertStepSpin);
    o.VertScrollDirUp = State(C::VertDirectionSelector).ItemIndex == 1;
    o.HorizScroll = State(C::HorizScrollBox).Checked;
    o.HorizScrollStep = SpinValue(C::HorizStepSpin);
    o.HorizScrollDirLeft = State(C::HorizDirectionSelector).ItemIndex == 1;
    o.AutoRecreate = State(C::AutoRecreateBox).Checked;
    o.AutoRecreateStableIterations = SpinValue(C::StableCyclesSpin);
    o.Evolution = State(C::EvolutionBox).Checked;
    o.ScrollDelay = ScrollSpeedBase() - State(C::ScrollSpeedSlider).Position;
    view_.CloseDialog(true);
}

void TFmEvoOptions::CancelBtnClick() {
    // A rename already taken into the table (by Apply or a tab change) must
    // reach the other food lists, or their diets would lose that species.
    if (SpeciesShown()) PropagateRename(ShownRecord().DisplayName);
    view_.CloseDialog(false);
}

void TFmEvoOptions::BtnHelpClick() { view_.ShowHelp(); }

void TFmEvoOptions::BtnAboutClick() { view_.ShowAbout(); }

void TFmEvoOptions::BtnDefaultsClick() {
    const int shown = State(C::SpeciesSelector).ItemIndex;
    RestoreDefaults(settings_);
    FormShow();
    // The species the selector showed stays shown; with none shown, the
    // restored selection (the first species) is.
    const int species = IsSpecies(shown) ? shown : settings_.SaverOptions.CreatureSelected;
    if (IsSpecies(species)) ShowSpecies(settings_.CreatureProperties[static_cast<std::size_t>(species)]);
    settings_.SaverOptions.CreatureSelected = species;
    FillSpeciesSelector();
    SetItemIndex(C::SpeciesSelector, species);
    const ControlState& selector = State(C::SpeciesSelector);
    loadedName_ = selector.ItemIndex >= 0 ? selector.Items[static_cast<std::size_t>(selector.ItemIndex)].Text : "";
}

// ---- the species pages -----------------------------------------------------

void TFmEvoOptions::SetLimits() {
    // The limits come from the one table of settings.
    const DialogLimits& delay = SaverLimits("Scroll Delay");
    SetLimits(C::SimulationSpeedSlider, SaverLimits("Timer Tick"));
    SetLimits(C::ScrollSpeedSlider, delay.ReversedFrom - delay.Max, delay.ReversedFrom - delay.Min);
    SetLimits(C::VertStepSpin, SaverLimits("Vert Scroll Step"));
    SetLimits(C::HorizStepSpin, SaverLimits("Horiz Scroll Step"));
    SetLimits(C::MaxPopulationSpin, SaverLimits("Maximum Number Of Creatures"));
    SetLimits(C::StableCyclesSpin, SaverLimits("Auto Recreate Stable Iterations"));
    // The hidden picture index keeps whatever the settings hold.
    SetLimits(C::PictureIndexSpin, 0, 0);
    const DialogLimits& step = SpeciesLimits("Step Size");
    SetLimits(C::MetabolismSlider, step);
    SetLimits(C::MetabolismSpin, IntMax(step.Min, 1), step.Max);
    SetLimits(C::MinEnergySlider, SpeciesLimits("Min Energy"));
    SetLimits(C::MinEnergySpin, SpeciesLimits("Min Energy"));
    // The maximum's slider starts one above its spin edit.
    const DialogLimits& maximum = SpeciesLimits("Max Energy");
    SetLimits(C::MaxEnergySlider, maximum.Min + 1, maximum.Max);
    SetLimits(C::MaxEnergySpin, maximum);
    SetLimits(C::InfluenceDistanceSpin, SpeciesLimits("Influence Distance"));
    SetLimits(C::ChildrenSpin, SpeciesLimits("Number Of Children"));
    SetLimits(C::StartingCountSpin, SpeciesLimits("Starting Count"));
    SetLimits(C::BirthEnergySpin, SpeciesLimits("Energy"));
    Control(C::DisplayNameEdit).MaxLength = SpeciesLimits("Display Name").MaxLength;
    Changed(C::DisplayNameEdit);
    // A slider always stands within its limits, and a coupled spin edit
    // starts at its slider's position: showing a value the slider already
    // stands at passes nothing on.
    for (ControlId id : {C::SimulationSpeedSlider, C::ScrollSpeedSlider, C::MetabolismSlider, C::MinEnergySlider,
                         C::MaxEnergySlider}) {
        ControlState& track = Control(id);
        track.Position = std::clamp(track.Position, track.Min, track.Max);
    }
    const std::pair<ControlId, ControlId> coupled[] = {{C::MetabolismSlider, C::MetabolismSpin},
                                                       {C::MinEnergySlider, C::MinEnergySpin},
                                                       {C::MaxEnergySlider, C::MaxEnergySpin}};
    for (const auto& [track, spin] : coupled) {
        Control(spin).Text = std::to_string(State(spin).ClampToLimits(State(track).Position));
        Changed(spin);
    }
}

void TFmEvoOptions::FillSpeciesSelector() { SetItems(C::SpeciesSelector, SpeciesItems(settings_.CreatureProperties)); }

void TFmEvoOptions::ComboBox1Change() {
    tSaverOptions& o = settings_.SaverOptions;
    const int picked = State(C::SpeciesSelector).ItemIndex;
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
        SetItemIndex(C::SpeciesSelector, picked);
        PropagateRename(newName);
    }
    ShowSpecies(settings_.CreatureProperties[static_cast<std::size_t>(picked)]);
    o.CreatureSelected = picked;
    loadedName_ = settings_.CreatureProperties[static_cast<std::size_t>(picked)].DisplayName;
}

void TFmEvoOptions::PropagateRename(const std::string& newName) {
    if (newName == loadedName_) return;
    for (auto& species : settings_.CreatureProperties) {
        species.FoodList = ReplaceFirst(species.FoodList, loadedName_, newName);
    }
    loadedName_ = newName;
}

void TFmEvoOptions::ShowSpecies(const tCreatureProperties& s) {
    SetSpinValue(C::StartingCountSpin, s.StartingCount);
    SetPosition(C::MetabolismSlider, Magnitude(s.StepSize));
    SetSpinValue(C::MetabolismSpin, State(C::MetabolismSlider).Position);
    SetChecked(C::PlantBox, s.StepSize < 0);
    SetSpinValue(C::BirthEnergySpin, s.BirthEnergy);
    SetPosition(C::MinEnergySlider, s.MinEnergy);
    SetPosition(C::MaxEnergySlider, s.MaxEnergy);
    SetSpinValue(C::ChildrenSpin, s.NumberOfChildren);
    SetSpinValue(C::InfluenceDistanceSpin, s.InfluenceDistance);
    SetText(C::DisplayNameEdit, s.DisplayName);
    SetText(C::PluralNameLabel, s.DisplayName + "s");
    SetText(C::DescriptionEdit, s.Description);
    SetSpinValue(C::PictureIndexSpin, s.BitmapIndex);
    Control(C::SpeciesPicture).Picture = s.BitmapIndex;
    Changed(C::SpeciesPicture);
    SetText(C::HistoryColorEdit, s.HistoryColorName);
    SetColor(C::HistoryColorEdit, s.HistoryColor);
    SetColor(C::HistoryColorSwatch, s.HistoryColor);
    SetChecked(C::SpeciesShowSexBox, s.ShowSex);
    SetChecked(C::SpeciesShowEnergyBox, s.ShowEnergy);
    SetChecked(C::SpeciesShowActivityBox, s.ShowActivity);
    SetChecked(C::SpeciesShowPartnerBox, s.ShowPartner);

    // The diet: names that match no species are dropped.
    const std::vector<ListItem>& species = State(C::SpeciesSelector).Items;
    std::vector<ListItem> eat;
    for (std::string& name : SplitNames(s.FoodList, ',')) {
        if (FindName(species, name) != -1) eat.push_back({std::move(name), -1, false});
    }
    std::vector<ListItem> available;
    std::vector<ListItem> eatenBy;
    for (int j = 0; j < SpeciesCount; ++j) {
        const tCreatureProperties& other = settings_.CreatureProperties[static_cast<std::size_t>(j)];
        const int entry = FindName(eat, other.DisplayName);
        if (entry != -1) {
            eat[static_cast<std::size_t>(entry)].Object = j;
        } else {
            available.push_back({other.DisplayName, j, false});
        }
        // The simulation's test: the name anywhere in the other's food list,
        // letter case counting.
        if (!s.DisplayName.empty() && other.FoodList.find(s.DisplayName) != std::string::npos) {
            eatenBy.push_back({other.DisplayName, j, false});
        }
    }
    SetItems(C::EatList, std::move(eat));
    SetItems(C::AvailableFoodsList, std::move(available));
    SetItems(C::EatenByList, std::move(eatenBy));
    UpdateMoveButtons();
    SetEnabled(C::ApplyNameButton, false);
    SetEnabled(C::CopyShowToAllButton, false);
}

tCreatureProperties TFmEvoOptions::PageToSpecies() const {
    tCreatureProperties s;
    s.StartingCount = SpinValue(C::StartingCountSpin);
    // The record's own position: the selector may already show the species
    // being switched to while the one being left is stored.
    s.Index = settings_.SaverOptions.CreatureSelected;
    s.StepSize = State(C::MetabolismSlider).Position;
    if (State(C::PlantBox).Checked) s.StepSize = -s.StepSize;
    s.BirthEnergy = SpinValue(C::BirthEnergySpin);
    s.MinEnergy = SpinValue(C::MinEnergySpin);
    s.MaxEnergy = SpinValue(C::MaxEnergySpin);
    s.NumberOfChildren = SpinValue(C::ChildrenSpin);
    s.InfluenceDistance = SpinValue(C::InfluenceDistanceSpin);
    s.DisplayName = State(C::DisplayNameEdit).Text;
    s.Description = State(C::DescriptionEdit).Text;
    s.HistoryColorName = State(C::HistoryColorEdit).Text;
    s.HistoryColor = ResolveColorName(s.HistoryColorName);
    s.BitmapIndex = SpinValue(C::PictureIndexSpin);
    s.ShowSex = State(C::SpeciesShowSexBox).Checked;
    s.ShowEnergy = State(C::SpeciesShowEnergyBox).Checked;
    s.ShowActivity = State(C::SpeciesShowActivityBox).Checked;
    s.ShowPartner = State(C::SpeciesShowPartnerBox).Checked;
    if (!State(C::PlantBox).Checked) {
        std::vector<std::string> names;
        for (const ListItem& item : State(C::EatList).Items) names.push_back(item.Text);
        s.FoodList = JoinNames(',', names);
    }
    return s;
}

void TFmEvoOptions::StoreSpecies() {
    if (!SpeciesShown()) return;
    CopyKeepingPicture(ShownRecord(), PageToSpecies());
}

void TFmEvoOptions::BtnApplyClick() {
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
    if (shown) {
        for (ControlId list : {C::EatList, C::AvailableFoodsList}) {
            const int entry = FindName(State(list).Items, oldName);
            if (entry == -1) continue;
            Control(list).Items[static_cast<std::size_t>(entry)].Text = newName;
            Changed(list);
            break;
        }
    }
    SetItemIndex(C::SpeciesSelector, settings_.SaverOptions.CreatureSelected);
    SetEnabled(C::ApplyNameButton, false);
}

void TFmEvoOptions::Edit_DisplayNameChange() { SetEnabled(C::ApplyNameButton, true); }

void TFmEvoOptions::Check_ShowSexClick() { SetEnabled(C::CopyShowToAllButton, true); }

void TFmEvoOptions::BtnPropagateClick() {
    for (auto& species : settings_.CreatureProperties) {
        species.ShowSex = State(C::SpeciesShowSexBox).Checked;
        species.ShowEnergy = State(C::SpeciesShowEnergyBox).Checked;
        species.ShowActivity = State(C::SpeciesShowActivityBox).Checked;
        species.ShowPartner = State(C::SpeciesShowPartnerBox).Checked;
    }
}

void TFmEvoOptions::BtnSelHistcolorClick() {
    // A text that names no colour starts the dialog from the colour it is
    // shown in (clAqua), so the user can always repair it.
    const TColor picked = view_.SelectColor(ResolveColorName(State(C::HistoryColorEdit).Text));
    SetText(C::HistoryColorEdit, ColorToName(picked));
    SetColor(C::HistoryColorEdit, picked);
    SetColor(C::HistoryColorSwatch, picked);
}

void TFmEvoOptions::BtnSelImageClick() {
    PictureChooser chooser(settings_, pictureCount_, SpinValue(C::PictureIndexSpin));
    if (!view_.ChoosePicture(chooser)) return;
    const int choice = chooser.PictureChoice();
    SetSpinValue(C::PictureIndexSpin, choice);
    Control(C::SpeciesPicture).Picture = choice;
    Changed(C::SpeciesPicture);
    const int species = State(C::SpeciesSelector).ItemIndex;
    if (!IsSpecies(species)) return;
    settings_.CreatureProperties[static_cast<std::size_t>(species)].BitmapIndex = choice;
    // The species' items show the new picture at once.
    for (ControlId list : {C::SpeciesSelector, C::AvailableFoodsList, C::EatList, C::EatenByList}) Changed(list);
}

void TFmEvoOptions::CheckIsAPlantClick() {
    const bool plant = State(C::PlantBox).Checked;
    SetVisible(C::DietPanel, !plant);
    SetVisible(C::PlantNoteLabel, plant);
    if (!plant) return;
    SetItems(C::EatList, {});
    SetItems(C::AvailableFoodsList, SpeciesItems(settings_.CreatureProperties));
}

void TFmEvoOptions::TrackToSpin(ControlId track, ControlId spin) {
    if (updating_) return;
    updating_ = true;
    SetSpinValue(spin, State(track).Position);
    updating_ = false;
}

void TFmEvoOptions::Spin_StepSizeChange() {
    if (updating_) return;
    updating_ = true;
    SetPosition(C::MetabolismSlider, SpinValue(C::MetabolismSpin));
    updating_ = false;
}

void TFmEvoOptions::Spin_MaxenergyChange() {
    if (updating_) return;
    updating_ = true;
    SetPosition(C::MaxEnergySlider, SpinValue(C::MaxEnergySpin));
    updating_ = false;
}

void TFmEvoOptions::Spin_MinenergyChange() {
    if (updating_) return;
    // Only a minimum typed by the user raises Birth energy; the lower limit
    // stays until the minimum is typed again, whatever species is shown.
    const int minimum = SpinValue(C::MinEnergySpin);
    SetLimits(C::BirthEnergySpin, minimum, State(C::BirthEnergySpin).Max);
    SetSpinValue(C::BirthEnergySpin, IntMax(SpinValue(C::BirthEnergySpin), minimum));
    updating_ = true;
    SetPosition(C::MinEnergySlider, minimum);
    updating_ = false;
}

// ---- diet lists -------------------------------------------------------------

int TFmEvoOptions::FirstSelected(ControlId list) const {
    const auto& items = State(list).Items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].Selected) return static_cast<int>(i);
    }
    return -1;
}

void TFmEvoOptions::MoveSelected(ControlId source, ControlId target) {
    auto& from = Control(source).Items;
    auto& to = Control(target).Items;
    // From the last entry to the first, so the moved entries arrive in
    // reverse order of their positions.
    for (std::size_t i = from.size(); i-- > 0;) {
        if (!from[i].Selected || FindName(to, from[i].Text) != -1) continue;
        to.push_back({from[i].Text, from[i].Object, false});
        from.erase(from.begin() + static_cast<std::ptrdiff_t>(i));
    }
    Changed(source);
    Changed(target);
}

void TFmEvoOptions::SelectAfterMove(ControlId list, int index) {
    view_.FocusControl(list);
    auto& items = Control(list).Items;
    if (index == -1) index = 0;
    else if (index >= static_cast<int>(items.size())) index = static_cast<int>(items.size()) - 1;
    for (std::size_t i = 0; i < items.size(); ++i) items[i].Selected = static_cast<int>(i) == index;
    Changed(list);
    UpdateMoveButtons();
}

void TFmEvoOptions::UpdateMoveButtons() {
    const bool available = !State(C::AvailableFoodsList).Items.empty();
    const bool eaten = !State(C::EatList).Items.empty();
    SetEnabled(C::IncludeButton, available);
    SetEnabled(C::IncludeAllButton, available);
    SetEnabled(C::ExcludeButton, eaten);
    SetEnabled(C::ExcludeAllButton, eaten);
}

void TFmEvoOptions::IncludeBtnClick() {
    const int first = FirstSelected(C::AvailableFoodsList);
    MoveSelected(C::AvailableFoodsList, C::EatList);
    SelectAfterMove(C::AvailableFoodsList, first);
}

void TFmEvoOptions::ExcludeBtnClick() {
    const int first = FirstSelected(C::EatList);
    MoveSelected(C::EatList, C::AvailableFoodsList);
    SelectAfterMove(C::EatList, first);
}

void TFmEvoOptions::IncAllBtnClick() {
    auto& from = Control(C::AvailableFoodsList).Items;
    auto& to = Control(C::EatList).Items;
    for (const ListItem& item : from) to.push_back({item.Text, item.Object, false});
    from.clear();
    Changed(C::EatList);
    Changed(C::AvailableFoodsList);
    SelectAfterMove(C::AvailableFoodsList, 0);
}

void TFmEvoOptions::ExcAllBtnClick() {
    auto& from = Control(C::EatList).Items;
    auto& to = Control(C::AvailableFoodsList).Items;
    for (const ListItem& item : from) to.push_back({item.Text, item.Object, false});
    from.clear();
    Changed(C::AvailableFoodsList);
    Changed(C::EatList);
    SelectAfterMove(C::EatList, 0);
}

void TFmEvoOptions::DstListClick() { UpdateMoveButtons(); }

}  // namespace tavones
