#include "options/TFmEvoOptions.h"

#include <utility>

#include "options/OptionsView.h"
#include "options/SpeciesItems.h"
#include "store/Defaults.h"

namespace tavones {
namespace {

using C = ControlId;

constexpr int PageCount = 2;          // DialogTabs: saver options, creature properties
constexpr int OptionsPageCount = 2;   // SaverOptionTabs: appearance, general
constexpr int CreaturePageCount = 3;  // SpeciesTabs: appearance, settings, diet
// Pages shown when the remembered index is no page of the control.
constexpr int DesignedPage = 1;
constexpr int DesignedOptionsPage = 1;
constexpr int DesignedCreaturePage = 0;

}  // namespace

TFmEvoOptions::TFmEvoOptions(Settings& settings, OptionsView& view, std::function<void(Settings&)> loadSettings,
                             int pictureCount)
    : settings_(settings),
      view_(view),
      loadSettings_(std::move(loadSettings)),
      controls_(view, *this),
      saverPages_(settings, controls_, view),
      dietLists_(settings, controls_),
      speciesPages_(settings, controls_, view, dietLists_, pictureCount) {
    // The form as designed, before creation runs.
    const struct {
        ControlId id;
        int count, designed;
    } pages[] = {{C::DialogTabs, PageCount, DesignedPage},
                 {C::SaverOptionTabs, OptionsPageCount, DesignedOptionsPage},
                 {C::SpeciesTabs, CreaturePageCount, DesignedCreaturePage}};
    for (const auto& p : pages) {
        controls_.Control(p.id).Max = p.count - 1;
        controls_.Control(p.id).Position = p.designed;
    }
    for (int i = 0; i < ControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        if (KindOf(id) == ControlKind::SpinEdit) controls_.Control(id).Text.assign(1, '0');
    }
}

int TFmEvoOptions::ItemPicture(const ListItem& item) const {
    return IsSpecies(item.Object) ? settings_.CreatureProperties[static_cast<std::size_t>(item.Object)].BitmapIndex
                                  : -1;
}

// ---- handlers run by changes from here ----------------------------------------

void TFmEvoOptions::RunClick(ControlId id) {
    switch (id) {
        case C::ShowActivityBox:
        case C::ShowCensusBox:
        case C::ShowLegendBox:
        case C::ShowHistoryBox:
            saverPages_.Check_ShowActivityClick();
            break;
        case C::VertScrollBox:
            saverPages_.Check_VertScrollClick();
            break;
        case C::HorizScrollBox:
            saverPages_.Check_HorizScrollClick();
            break;
        case C::AutoRecreateBox:
            saverPages_.Check_AutoRecreateClick();
            break;
        case C::SpeciesShowSexBox:
        case C::SpeciesShowEnergyBox:
        case C::SpeciesShowActivityBox:
        case C::SpeciesShowPartnerBox:
            speciesPages_.Check_ShowSexClick();
            break;
        case C::PlantBox:
            speciesPages_.CheckIsAPlantClick();
            break;
        default:
            break;
    }
}

void TFmEvoOptions::RunChange(ControlId id) {
    switch (id) {
        case C::MetabolismSlider:
            speciesPages_.TrackToSpin(C::MetabolismSlider, C::MetabolismSpin);
            break;
        case C::MinEnergySlider:
            speciesPages_.TrackToSpin(C::MinEnergySlider, C::MinEnergySpin);
            break;
        case C::MaxEnergySlider:
            speciesPages_.TrackToSpin(C::MaxEnergySlider, C::MaxEnergySpin);
            break;
        case C::MetabolismSpin:
            speciesPages_.Spin_StepSizeChange();
            break;
        case C::MinEnergySpin:
            speciesPages_.Spin_MinenergyChange();
            break;
        case C::MaxEnergySpin:
            speciesPages_.Spin_MaxenergyChange();
            break;
        case C::DisplayNameEdit:
            speciesPages_.Edit_DisplayNameChange();
            break;
        default:
            break;
    }
}

// ---- the user's actions --------------------------------------------------

void TFmEvoOptions::UserClick(ControlId id) {
    if (!State(id).Enabled) return;
    switch (id) {
        case C::AboutButton:
            BtnAboutClick();
            break;
        case C::HelpButton:
            BtnHelpClick();
            break;
        case C::DefaultsButton:
            BtnDefaultsClick();
            break;
        case C::OkButton:
            OKBtnClick();
            break;
        case C::CancelButton:
            CancelBtnClick();
            break;
        case C::BackColorButton:
            saverPages_.BtnSelBackColorClick();
            break;
        case C::TextColorButton:
            saverPages_.BtnSelTextColorClick();
            break;
        case C::LineColorButton:
            saverPages_.BtnSelLineColorClick();
            break;
        case C::PictureButton:
            speciesPages_.BtnSelImageClick();
            break;
        case C::HistoryColorButton:
            speciesPages_.BtnSelHistcolorClick();
            break;
        case C::ApplyNameButton:
            // The button greys itself: the keyboard goes back to the name
            // first, or it would be left on a disabled control.
            controls_.Focus(C::DisplayNameEdit);
            speciesPages_.BtnApplyClick();
            break;
        case C::CopyShowToAllButton:
            speciesPages_.BtnPropagateClick();
            break;
        case C::IncludeButton:
            dietLists_.IncludeBtnClick();
            break;
        case C::IncludeAllButton:
            dietLists_.IncAllBtnClick();
            break;
        case C::ExcludeButton:
            dietLists_.ExcludeBtnClick();
            break;
        case C::ExcludeAllButton:
            dietLists_.ExcAllBtnClick();
            break;
        default:
            break;
    }
}

void TFmEvoOptions::UserSetChecked(ControlId id, bool checked) {
    controls_.Control(id).Touched = true;
    controls_.SetChecked(id, checked);
}

void TFmEvoOptions::UserSetPosition(ControlId id, int position) {
    controls_.Control(id).Touched = true;
    controls_.SetPosition(id, position);
}

void TFmEvoOptions::UserSetSpinText(ControlId id, const std::string& text) {
    // Typing is not clamped until the spin edit loses the focus; what is
    // stored is, all the same.
    controls_.Control(id).Touched = true;
    controls_.SetText(id, text);
}

void TFmEvoOptions::UserLeaveSpin(ControlId id) { controls_.SetSpinValue(id, State(id).SpinValue()); }

void TFmEvoOptions::UserSetText(ControlId id, const std::string& text) { controls_.SetText(id, text); }

void TFmEvoOptions::UserSelectItem(ControlId id, int index) {
    controls_.SetItemIndex(id, index);
    if (id == C::SpeciesSelector) speciesPages_.ComboBox1Change();
}

void TFmEvoOptions::UserSetSelection(ControlId id, const std::vector<int>& selectedRows) {
    dietLists_.SetSelection(id, selectedRows);
}

void TFmEvoOptions::UserSelectPage(ControlId id, int page) {
    ControlState& control = controls_.Control(id);
    if (page < control.Min || page > control.Max || page == control.Position) return;
    control.Position = page;
    if (id == C::DialogTabs || id == C::SaverOptionTabs) PageControl2Change();
}

OptionsPage TFmEvoOptions::ShownPage() const {
    if (State(C::DialogTabs).Position == 0)
        return State(C::SaverOptionTabs).Position == 0 ? OptionsPage::SaverAppearance : OptionsPage::SaverGeneral;
    switch (State(C::SpeciesTabs).Position) {
        case 1:
            return OptionsPage::SpeciesSettings;
        case 2:
            return OptionsPage::SpeciesDiet;
        default:
            return OptionsPage::SpeciesAppearance;
    }
}

bool TFmEvoOptions::UserAccessKey(char key) {
    const std::optional<AccessTarget> target = ResolveAccessKey(key, ShownPage());
    if (!target) return false;
    const ControlId id = target->Control;
    if (target->Page >= 0) {
        // A tab already shown takes its key and does nothing more.
        if (State(id).Position != target->Page) {
            UserSelectPage(id, target->Page);
            controls_.Changed(id);
        }
        controls_.Focus(id);
        return true;
    }
    // A greyed control keeps its key: nothing else may run in its place.
    if (!State(id).Enabled) return true;
    controls_.Focus(id);
    switch (KindOf(id)) {
        case ControlKind::Button:
            UserClick(id);
            break;
        case ControlKind::CheckBox:
            UserSetChecked(id, !State(id).Checked);
            break;
        default:
            break;
    }
    return true;
}

// ---- the form ----------------------------------------------------------------

void TFmEvoOptions::FormCreate() {
    // The dialog always starts from what the settings file holds.
    if (loadSettings_) loadSettings_(settings_);
    saverPages_.SetLimits();
    speciesPages_.SetLimits();
    dietLists_.Create();
    speciesPages_.Create();

    const tSaverOptions& options = settings_.SaverOptions;
    SetPageOrDesigned(C::DialogTabs, options.DialogPage, DesignedPage);
    SetPageOrDesigned(C::SpeciesTabs, options.CreaturePage, DesignedCreaturePage);
    SetPageOrDesigned(C::SaverOptionTabs, options.OptionsPage, DesignedOptionsPage);
    PageControl2Change();
    ReportUnreadSettings();
}

void TFmEvoOptions::ReportUnreadSettings() {
    if (settings_.Unread.empty()) return;
    std::string text;
    for (const UnreadSetting& missed : settings_.Unread) text += missed.Message + ".\n";
    text += "\nThe dialog shows the defaults instead; the stored values stay as they are unless changed here.";
    view_.ShowNotice(text);
}

void TFmEvoOptions::SetPageOrDesigned(ControlId pageControl, int page, int designedPage) {
    ControlState& control = controls_.Control(pageControl);
    control.Position = page >= control.Min && page <= control.Max ? page : designedPage;
    controls_.Changed(pageControl);
}

void TFmEvoOptions::FormShow() { saverPages_.Show(); }

void TFmEvoOptions::FormDestroy() {
    tSaverOptions& o = settings_.SaverOptions;
    o.CreatureSelected = State(C::SpeciesSelector).ItemIndex;
    o.DialogPage = State(C::DialogTabs).Position;
    o.CreaturePage = State(C::SpeciesTabs).Position;
    o.OptionsPage = State(C::SaverOptionTabs).Position;
}

void TFmEvoOptions::PageControl2Change() {
    // A page change takes the shown species' edits, so the required
    // population counts them.
    speciesPages_.BtnApplyClick();
    saverPages_.ShowRequiredPopulation();
}

void TFmEvoOptions::OKBtnClick() {
    speciesPages_.StoreSpecies();
    speciesPages_.PropagateShownRename();
    saverPages_.Store();
    view_.CloseDialog(true);
}

void TFmEvoOptions::CancelBtnClick() {
    // A rename already taken into the table (by Apply or a tab change) must
    // reach the other food lists, or their diets would lose that species.
    speciesPages_.PropagateShownRename();
    view_.CloseDialog(false);
}

void TFmEvoOptions::BtnHelpClick() { view_.ShowHelp(); }

void TFmEvoOptions::BtnAboutClick() { view_.ShowAbout(); }

void TFmEvoOptions::BtnDefaultsClick() {
    const int shown = State(C::SpeciesSelector).ItemIndex;
    RestoreDefaults(settings_);
    FormShow();
    speciesPages_.ShowAgain(shown);
}

}  // namespace tavones
