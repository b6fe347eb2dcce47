#include "options/TFmEvoOptions.h"

#include <algorithm>
#include <utility>

#include "options/ControlKind.h"
#include "options/NameList.h"
#include "options/OptionsView.h"
#include "options/PictureChooser.h"
#include "store/ColorNames.h"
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
    Control(C::PageControl).Max = PageCount - 1;
    Control(C::PageControl).Position = DesignedPage;
    Control(C::PageControl2).Max = OptionsPageCount - 1;
    Control(C::PageControl2).Position = DesignedOptionsPage;
    Control(C::PageControl1).Max = CreaturePageCount - 1;
    Control(C::PageControl1).Position = DesignedCreaturePage;
    Control(C::Combo_VertScrollDirUp).Items = {{"Downwards", 0, false}, {"Upwards", 1, false}};
    Control(C::Combo_HorizScrollDirLeft).Items = {{"Right", 0, false}, {"Left", 1, false}};
    for (ControlId id : {C::BtnApply, C::ExcludeBtn, C::ExcAllBtn}) Control(id).Enabled = false;
    for (ControlId id : {C::Label23, C::Edit_HistColor, C::Spin_BitmapIndex}) Control(id).Visible = false;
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
        case C::Check_ShowActivity:
        case C::Check_ShowCensus:
        case C::Check_Showlegend:
        case C::Check_ShowHistory: Check_ShowActivityClick(); break;
        case C::Check_VertScroll: Check_VertScrollClick(); break;
        case C::Check_HorizScroll: Check_HorizScrollClick(); break;
        case C::Check_AutoRecreate: Check_AutoRecreateClick(); break;
        case C::Check_ShowSex:
        case C::Check_ShowEnergy:
        case C::Check_CreatShowActivity:
        case C::Check_ShowPartner: Check_ShowSexClick(); break;
        case C::CheckIsAPlant: CheckIsAPlantClick(); break;
        default: break;
    }
}

void TFmEvoOptions::RunChange(ControlId id) {
    switch (id) {
        case C::Track_StepSize: TrackToSpin(C::Track_StepSize, C::Spin_StepSize); break;
        case C::Track_Minenergy: TrackToSpin(C::Track_Minenergy, C::Spin_Minenergy); break;
        case C::Track_Maxenergy: TrackToSpin(C::Track_Maxenergy, C::Spin_Maxenergy); break;
        case C::Spin_StepSize: Spin_StepSizeChange(); break;
        case C::Spin_Minenergy: Spin_MinenergyChange(); break;
        case C::Spin_Maxenergy: Spin_MaxenergyChange(); break;
        case C::Edit_DisplayName: Edit_DisplayNameChange(); break;
        default: break;
    }
}

// ---- the user's actions --------------------------------------------------

void TFmEvoOptions::UserClick(ControlId id) {
    if (!State(id).Enabled) return;
    switch (id) {
        case C::BtnAbout: BtnAboutClick(); break;
        case C::BtnHelp: BtnHelpClick(); break;
        case C::BtnDefaults: BtnDefaultsClick(); break;
        case C::OKBtn: OKBtnClick(); break;
        case C::CancelBtn: CancelBtnClick(); break;
        case C::BtnSelBackColor: BtnSelBackColorClick(); break;
        case C::BtnSelTextColor: BtnSelTextColorClick(); break;
        case C::BtnSelLineColor: BtnSelLineColorClick(); break;
        case C::BtnSelImage: BtnSelImageClick(); break;
        case C::BtnSelHistcolor: BtnSelHistcolorClick(); break;
        case C::BtnApply: BtnApplyClick(); break;
        case C::BtnPropagate: BtnPropagateClick(); break;
        case C::IncludeBtn: IncludeBtnClick(); break;
        case C::IncAllBtn: IncAllBtnClick(); break;
        case C::ExcludeBtn: ExcludeBtnClick(); break;
        case C::ExcAllBtn: ExcAllBtnClick(); break;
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
    if (id == C::ComboBox1) ComboBox1Change();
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
    if (id == C::PageControl || id == C::PageControl2) PageControl2Change();
}

// ---- the form: saver options ----------------------------------------------

void TFmEvoOptions::FormCreate() {
    // The dialog always starts from what the settings file holds.
    if (loadSettings_) loadSettings_(settings_);
    SetLimits();
    updating_ = false;

    SetItems(C::SrcList, {});
    FillSpeciesSelector();
    SetItemIndex(C::ComboBox1, settings_.SaverOptions.CreatureSelected);
    const ControlState& selector = State(C::ComboBox1);
    loadedName_ = selector.ItemIndex >= 0 ? selector.Items[static_cast<std::size_t>(selector.ItemIndex)].Text : "";
    ComboBox1Change();

    const tSaverOptions& options = settings_.SaverOptions;
    SetPageOrDesigned(C::PageControl, options.DialogPage, DesignedPage);
    SetPageOrDesigned(C::PageControl1, options.CreaturePage, DesignedCreaturePage);
    SetPageOrDesigned(C::PageControl2, options.OptionsPage, DesignedOptionsPage);
    PageControl2Change();
}

void TFmEvoOptions::SetPageOrDesigned(ControlId pageControl, int page, int designedPage) {
    ControlState& control = Control(pageControl);
    control.Position = page >= control.Min && page <= control.Max ? page : designedPage;
    Changed(pageControl);
}

void TFmEvoOptions::FormShow() {
    const tSaverOptions& o = settings_.SaverOptions;
    SetPosition(C::Track_TimerTick, o.TimerTick);
    SetSpinValue(C::Spin_MaximumNumberOfCreatures, o.MaxCreatures);
    SetChecked(C::Check_ShowCensus, o.ShowCensus);
    SetChecked(C::Check_Showlegend, o.ShowLegend);
    SetChecked(C::Check_ShowHistory, o.ShowHistory);
    SetChecked(C::Check_ShowActivity, o.ShowActivity);
    SetColor(C::ShapeBackColor, o.BackgroundColor);
    SetColor(C::ShapeTextColor, o.TextColor);
    SetColor(C::ShapeLineColor, o.LineColor);
    SetChecked(C::Check_VertScroll, o.VertScroll);
    SetSpinValue(C::Spin_VertScrollStep, o.VertScrollStep);
    SetItemIndex(C::Combo_VertScrollDirUp, o.VertScrollDirUp ? 1 : 0);
    SetChecked(C::Check_HorizScroll, o.HorizScroll);
    SetSpinValue(C::Spin_HorizScrollStep, o.HorizScrollStep);
    SetItemIndex(C::Combo_HorizScrollDirLeft, o.HorizScrollDirLeft ? 1 : 0);
    SetChecked(C::Check_AutoRecreate, o.AutoRecreate);
    SetSpinValue(C::Spin_AutoRecreateStableIterations, o.AutoRecreateStableIterations);
    SetPosition(C::Track_saverdelay, ScrollSpeedBase() - static_cast<long long>(o.ScrollDelay));
    SetChecked(C::Check_Evolution, o.Evolution);
    // The show group's rule too: a box left as it was runs no click, and
    // the rows must be greyed even when no box changed.
    Check_ShowActivityClick();
    Check_VertScrollClick();
    Check_HorizScrollClick();
    Check_AutoRecreateClick();
}

void TFmEvoOptions::FormDestroy() {
    tSaverOptions& o = settings_.SaverOptions;
    o.CreatureSelected = State(C::ComboBox1).ItemIndex;
    o.DialogPage = State(C::PageControl).Position;
    o.CreaturePage = State(C::PageControl1).Position;
    o.OptionsPage = State(C::PageControl2).Position;
}

void TFmEvoOptions::Check_ShowActivityClick() {
    const bool any = State(C::Check_Showlegend).Checked || State(C::Check_ShowCensus).Checked ||
                     State(C::Check_ShowHistory).Checked || State(C::Check_ShowActivity).Checked;
    for (ControlId id : {C::Label27, C::BtnSelTextColor, C::ShapeTextColor, C::Label28, C::BtnSelLineColor,
                         C::ShapeLineColor}) {
        SetEnabled(id, any);
    }
}

void TFmEvoOptions::Check_VertScrollClick() {
    const bool on = State(C::Check_VertScroll).Checked;
    for (ControlId id : {C::Label15, C::Spin_VertScrollStep, C::Label9, C::Combo_VertScrollDirUp}) SetEnabled(id, on);
    UpdateScrollSpeed();
}

void TFmEvoOptions::Check_HorizScrollClick() {
    const bool on = State(C::Check_HorizScroll).Checked;
    for (ControlId id : {C::Label2, C::Spin_HorizScrollStep, C::Label10, C::Combo_HorizScrollDirLeft}) {
        SetEnabled(id, on);
    }
    UpdateScrollSpeed();
}

void TFmEvoOptions::UpdateScrollSpeed() {
    const bool on = State(C::Check_VertScroll).Checked || State(C::Check_HorizScroll).Checked;
    for (ControlId id : {C::Label14, C::Label29, C::Label30, C::Track_saverdelay}) SetEnabled(id, on);
}

void TFmEvoOptions::Check_AutoRecreateClick() {
    const bool on = State(C::Check_AutoRecreate).Checked;
    for (ControlId id : {C::Spin_AutoRecreateStableIterations, C::Label11, C::Check_Evolution}) SetEnabled(id, on);
}

void TFmEvoOptions::SelectSwatchColor(ControlId shape) { SetColor(shape, view_.SelectColor(State(shape).Color)); }
void TFmEvoOptions::BtnSelBackColorClick() { SelectSwatchColor(C::ShapeBackColor); }
void TFmEvoOptions::BtnSelTextColorClick() { SelectSwatchColor(C::ShapeTextColor); }
void TFmEvoOptions::BtnSelLineColorClick() { SelectSwatchColor(C::ShapeLineColor); }

std::int64_t TFmEvoOptions::RequiredPopulation() const {
    std::int64_t sum = 0;
    for (const auto& species : settings_.CreatureProperties) sum += species.StartingCount;
    return sum;
}

void TFmEvoOptions::PageControl2Change() {
    BtnApplyClick();
    SetText(C::Label32, std::to_string(RequiredPopulation()));
}

void TFmEvoOptions::OKBtnClick() {
    StoreSpecies();
    if (SpeciesShown()) PropagateRename(ShownRecord().DisplayName);
    tSaverOptions& o = settings_.SaverOptions;
    o.TimerTick = State(C::Track_TimerTick).Position;
    o.MaxCreatures = SpinValue(C::Spin_MaximumNumberOfCreatures);
    o.ShowCensus = State(C::Check_ShowCensus).Checked;
    o.ShowLegend = State(C::Check_Showlegend).Checked;
    o.ShowHistory = State(C::Check_ShowHistory).Checked;
    o.ShowActivity = State(C::Check_ShowActivity).Checked;
    UpdateAnyOverlay(o);
    o.BackgroundColor = State(C::ShapeBackColor).Color;
    o.TextColor = State(C::ShapeTextColor).Color;
    o.LineColor = State(C::ShapeLineColor).Color;
    o.VertScroll = State(C::Check_VertScroll).Checked;
    o.VertScrollStep = SpinValue(C::Spin_VertScrollStep);
    o.VertScrollDirUp = State(C::Combo_VertScrollDirUp).ItemIndex == 1;
    o.HorizScroll = State(C::Check_HorizScroll).Checked;
    o.HorizScrollStep = SpinValue(C::Spin_HorizScrollStep);
    o.HorizScrollDirLeft = State(C::Combo_HorizScrollDirLeft).ItemIndex == 1;
    o.AutoRecreate = State(C::Check_AutoRecreate).Checked;
    o.AutoRecreateStableIterations = SpinValue(C::Spin_AutoRecreateStableIterations);
    o.Evolution = State(C::Check_Evolution).Checked;
    o.ScrollDelay = ScrollSpeedBase() - State(C::Track_saverdelay).Position;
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
    const int shown = State(C::ComboBox1).ItemIndex;
    RestoreDefaults(settings_);
    FormShow();
    // The species the selector showed stays shown; with none shown, the
    // restored selection (the first species) is.
    const int species = IsSpecies(shown) ? shown : settings_.SaverOptions.CreatureSelected;
    if (IsSpecies(species)) ShowSpecies(settings_.CreatureProperties[static_cast<std::size_t>(species)]);
    settings_.SaverOptions.CreatureSelected = species;
    FillSpeciesSelector();
    SetItemIndex(C::ComboBox1, species);
    const ControlState& selector = State(C::ComboBox1);
    loadedName_ = selector.ItemIndex >= 0 ? selector.Items[static_cast<std::size_t>(selector.ItemIndex)].Text : "";
}

// ---- the species pages -----------------------------------------------------

void TFmEvoOptions::SetLimits() {
    // The limits come from the one table of settings.
    const DialogLimits& delay = SaverLimits("Scroll Delay");
    SetLimits(C::Track_TimerTick, SaverLimits("Timer Tick"));
    SetLimits(C::Track_saverdelay, delay.ReversedFrom - delay.Max, delay.ReversedFrom - delay.Min);
    SetLimits(C::Spin_VertScrollStep, SaverLimits("Vert Scroll Step"));
    SetLimits(C::Spin_HorizScrollStep, SaverLimits("Horiz Scroll Step"));
    SetLimits(C::Spin_MaximumNumberOfCreatures, SaverLimits("Maximum Number Of Creatures"));
    SetLimits(C::Spin_AutoRecreateStableIterations, SaverLimits("Auto Recreate Stable Iterations"));
    // The hidden picture index keeps whatever the settings hold.
    SetLimits(C::Spin_BitmapIndex, 0, 0);
    const DialogLimits& step = SpeciesLimits("Step Size");
    SetLimits(C::Track_StepSize, step);
    SetLimits(C::Spin_StepSize, IntMax(step.Min, 1), step.Max);
    SetLimits(C::Track_Minenergy, SpeciesLimits("Min Energy"));
    SetLimits(C::Spin_Minenergy, SpeciesLimits("Min Energy"));
    // The maximum's slider starts one above its spin edit.
    const DialogLimits& maximum = SpeciesLimits("Max Energy");
    SetLimits(C::Track_Maxenergy, maximum.Min + 1, maximum.Max);
    SetLimits(C::Spin_Maxenergy, maximum);
    SetLimits(C::Spin_Influencedistance, SpeciesLimits("Influence Distance"));
    SetLimits(C::Spin_Numberchildren, SpeciesLimits("Number Of Children"));
    SetLimits(C::Spin_StartingCount, SpeciesLimits("Starting Count"));
    SetLimits(C::Spin_Energy, SpeciesLimits("Energy"));
    Control(C::Edit_DisplayName).MaxLength = SpeciesLimits("Display Name").MaxLength;
    Changed(C::Edit_DisplayName);
    // A slider always stands within its limits, and a coupled spin edit
    // starts at its slider's position: showing a value the slider already
    // stands at passes nothing on.
    for (ControlId id : {C::Track_TimerTick, C::Track_saverdelay, C::Track_StepSize, C::Track_Minenergy,
                         C::Track_Maxenergy}) {
        ControlState& track = Control(id);
        track.Position = std::clamp(track.Position, track.Min, track.Max);
    }
    const std::pair<ControlId, ControlId> coupled[] = {{C::Track_StepSize, C::Spin_StepSize},
                                                       {C::Track_Minenergy, C::Spin_Minenergy},
                                                       {C::Track_Maxenergy, C::Spin_Maxenergy}};
    for (const auto& [track, spin] : coupled) {
        Control(spin).Text = std::to_string(State(spin).ClampToLimits(State(track).Position));
        Changed(spin);
    }
}

void TFmEvoOptions::FillSpeciesSelector() { SetItems(C::ComboBox1, SpeciesItems(settings_.CreatureProperties)); }

void TFmEvoOptions::ComboBox1Change() {
    tSaverOptions& o = settings_.SaverOptions;
    const int picked = State(C::ComboBox1).ItemIndex;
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
        SetItemIndex(C::ComboBox1, picked);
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
    SetSpinValue(C::Spin_StartingCount, s.StartingCount);
    SetPosition(C::Track_StepSize, Magnitude(s.StepSize));
    SetSpinValue(C::Spin_StepSize, State(C::Track_StepSize).Position);
    SetChecked(C::CheckIsAPlant, s.StepSize < 0);
    SetSpinValue(C::Spin_Energy, s.BirthEnergy);
    SetPosition(C::Track_Minenergy, s.MinEnergy);
    SetPosition(C::Track_Maxenergy, s.MaxEnergy);
    SetSpinValue(C::Spin_Numberchildren, s.NumberOfChildren);
    SetSpinValue(C::Spin_Influencedistance, s.InfluenceDistance);
    SetText(C::Edit_DisplayName, s.DisplayName);
    SetText(C::Label13, s.DisplayName + "s");
    SetText(C::Edit_Description, s.Description);
    SetSpinValue(C::Spin_BitmapIndex, s.BitmapIndex);
    Control(C::Image1).Picture = s.BitmapIndex;
    Changed(C::Image1);
    SetText(C::Edit_HistColor, s.HistoryColorName);
    SetColor(C::Edit_HistColor, s.HistoryColor);
    SetColor(C::Shape1, s.HistoryColor);
    SetChecked(C::Check_ShowSex, s.ShowSex);
    SetChecked(C::Check_ShowEnergy, s.ShowEnergy);
    SetChecked(C::Check_CreatShowActivity, s.ShowActivity);
    SetChecked(C::Check_ShowPartner, s.ShowPartner);

    // The diet: names that match no species are dropped.
    const std::vector<ListItem>& species = State(C::ComboBox1).Items;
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
    SetItems(C::DstList, std::move(eat));
    SetItems(C::SrcList, std::move(available));
    SetItems(C::EatenByList, std::move(eatenBy));
    UpdateMoveButtons();
    SetEnabled(C::BtnApply, false);
    SetEnabled(C::BtnPropagate, false);
}

tCreatureProperties TFmEvoOptions::PageToSpecies() const {
    tCreatureProperties s;
    s.StartingCount = SpinValue(C::Spin_StartingCount);
    // The record's own position: the selector may already show the species
    // being switched to while the one being left is stored.
    s.Index = settings_.SaverOptions.CreatureSelected;
    s.StepSize = State(C::Track_StepSize).Position;
    if (State(C::CheckIsAPlant).Checked) s.StepSize = -s.StepSize;
    s.BirthEnergy = SpinValue(C::Spin_Energy);
    s.MinEnergy = SpinValue(C::Spin_Minenergy);
    s.MaxEnergy = SpinValue(C::Spin_Maxenergy);
    s.NumberOfChildren = SpinValue(C::Spin_Numberchildren);
    s.InfluenceDistance = SpinValue(C::Spin_Influencedistance);
    s.DisplayName = State(C::Edit_DisplayName).Text;
    s.Description = State(C::Edit_Description).Text;
    s.HistoryColorName = State(C::Edit_HistColor).Text;
    s.HistoryColor = ResolveColorName(s.HistoryColorName);
    s.BitmapIndex = SpinValue(C::Spin_BitmapIndex);
    s.ShowSex = State(C::Check_ShowSex).Checked;
    s.ShowEnergy = State(C::Check_ShowEnergy).Checked;
    s.ShowActivity = State(C::Check_CreatShowActivity).Checked;
    s.ShowPartner = State(C::Check_ShowPartner).Checked;
    if (!State(C::CheckIsAPlant).Checked) {
        std::vector<std::string> names;
        for (const ListItem& item : State(C::DstList).Items) names.push_back(item.Text);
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
        for (ControlId list : {C::DstList, C::SrcList}) {
            const int entry = FindName(State(list).Items, oldName);
            if (entry == -1) continue;
            Control(list).Items[static_cast<std::size_t>(entry)].Text = newName;
            Changed(list);
            break;
        }
    }
    SetItemIndex(C::ComboBox1, settings_.SaverOptions.CreatureSelected);
    SetEnabled(C::BtnApply, false);
}

void TFmEvoOptions::Edit_DisplayNameChange() { SetEnabled(C::BtnApply, true); }

void TFmEvoOptions::Check_ShowSexClick() { SetEnabled(C::BtnPropagate, true); }

void TFmEvoOptions::BtnPropagateClick() {
    for (auto& species : settings_.CreatureProperties) {
        species.ShowSex = State(C::Check_ShowSex).Checked;
        species.ShowEnergy = State(C::Check_ShowEnergy).Checked;
        species.ShowActivity = State(C::Check_CreatShowActivity).Checked;
        species.ShowPartner = State(C::Check_ShowPartner).Checked;
    }
}

void TFmEvoOptions::BtnSelHistcolorClick() {
    // A text that names no colour starts the dialog from the colour it is
    // shown in (clAqua), so the user can always repair it.
    const TColor picked = view_.SelectColor(ResolveColorName(State(C::Edit_HistColor).Text));
    SetText(C::Edit_HistColor, ColorToName(picked));
    SetColor(C::Edit_HistColor, picked);
    SetColor(C::Shape1, picked);
}

void TFmEvoOptions::BtnSelImageClick() {
    PictureChooser chooser(settings_, pictureCount_, SpinValue(C::Spin_BitmapIndex));
    if (!view_.ChoosePicture(chooser)) return;
    const int choice = chooser.PictureChoice();
    SetSpinValue(C::Spin_BitmapIndex, choice);
    Control(C::Image1).Picture = choice;
    Changed(C::Image1);
    const int species = State(C::ComboBox1).ItemIndex;
    if (!IsSpecies(species)) return;
    settings_.CreatureProperties[static_cast<std::size_t>(species)].BitmapIndex = choice;
    // The species' items show the new picture at once.
    for (ControlId list : {C::ComboBox1, C::SrcList, C::DstList, C::EatenByList}) Changed(list);
}

void TFmEvoOptions::CheckIsAPlantClick() {
    const bool plant = State(C::CheckIsAPlant).Checked;
    SetVisible(C::Panel1, !plant);
    SetVisible(C::Label23, plant);
    if (!plant) return;
    SetItems(C::DstList, {});
    SetItems(C::SrcList, SpeciesItems(settings_.CreatureProperties));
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
    SetPosition(C::Track_StepSize, SpinValue(C::Spin_StepSize));
    updating_ = false;
}

void TFmEvoOptions::Spin_MaxenergyChange() {
    if (updating_) return;
    updating_ = true;
    SetPosition(C::Track_Maxenergy, SpinValue(C::Spin_Maxenergy));
    updating_ = false;
}

void TFmEvoOptions::Spin_MinenergyChange() {
    if (updating_) return;
    // Only a minimum typed by the user raises Birth energy; the lower limit
    // stays until the minimum is typed again, whatever species is shown.
    const int minimum = SpinValue(C::Spin_Minenergy);
    SetLimits(C::Spin_Energy, minimum, State(C::Spin_Energy).Max);
    SetSpinValue(C::Spin_Energy, IntMax(SpinValue(C::Spin_Energy), minimum));
    updating_ = true;
    SetPosition(C::Track_Minenergy, minimum);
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
    const bool available = !State(C::SrcList).Items.empty();
    const bool eaten = !State(C::DstList).Items.empty();
    SetEnabled(C::IncludeBtn, available);
    SetEnabled(C::IncAllBtn, available);
    SetEnabled(C::ExcludeBtn, eaten);
    SetEnabled(C::ExcAllBtn, eaten);
}

void TFmEvoOptions::IncludeBtnClick() {
    const int first = FirstSelected(C::SrcList);
    MoveSelected(C::SrcList, C::DstList);
    SelectAfterMove(C::SrcList, first);
}

void TFmEvoOptions::ExcludeBtnClick() {
    const int first = FirstSelected(C::DstList);
    MoveSelected(C::DstList, C::SrcList);
    SelectAfterMove(C::DstList, first);
}

void TFmEvoOptions::IncAllBtnClick() {
    auto& from = Control(C::SrcList).Items;
    auto& to = Control(C::DstList).Items;
    for (const ListItem& item : from) to.push_back({item.Text, item.Object, false});
    from.clear();
    Changed(C::DstList);
    Changed(C::SrcList);
    SelectAfterMove(C::SrcList, 0);
}

void TFmEvoOptions::ExcAllBtnClick() {
    auto& from = Control(C::DstList).Items;
    auto& to = Control(C::SrcList).Items;
    for (const ListItem& item : from) to.push_back({item.Text, item.Object, false});
    from.clear();
    Changed(C::SrcList);
    Changed(C::DstList);
    SelectAfterMove(C::DstList, 0);
}

void TFmEvoOptions::DstListClick() { UpdateMoveButtons(); }

}  // namespace tavones
