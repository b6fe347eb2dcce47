#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "options/ControlTable.h"
#include "options/ControlState.h"
#include "store/DialogLimits.h"
#include "store/Settings.h"

namespace tavones {

class OptionsView;

// The settings dialog's rules, free of any toolkit: the saver-option pages,
// the species pages and the page memory. It edits the `Settings` it is
// given; a view shows `State(id)` of each named control and reports the
// user's actions through the User... calls.
//
// As a form would, setting a control to a different value from here runs
// that control's change or click handler (a check box's click, a slider's or
// spin edit's or edit's change); choosing a drop-down item or a page from
// here runs nothing.
class TFmEvoOptions {
public:
    // `loadSettings` re-reads the settings at creation (may be empty);
    // `pictureCount` is the number of pictures in the picture list.
    TFmEvoOptions(Settings& settings, OptionsView& view, std::function<void(Settings&)> loadSettings = {},
                  int pictureCount = 65);

    const ControlState& State(ControlId id) const { return controls_[Slot(id)]; }
    // The picture of a list entry: its species' BitmapIndex, -1 for none.
    int ItemPicture(const ListItem& item) const;
    const std::string& LoadedName() const { return loadedName_; }
    bool Updating() const { return updating_; }

    // The form's life.
    void FormCreate();
    void FormShow();
    void FormDestroy();

    // The user's actions, as a view reports them.
    void UserClick(ControlId id);                  // buttons
    void UserSetChecked(ControlId id, bool checked);  // check boxes
    void UserSetPosition(ControlId id, int position);  // sliders
    void UserSetSpinText(ControlId id, const std::string& text);  // spin edit typing
    void UserLeaveSpin(ControlId id);              // focus left a spin edit: clamp
    void UserSetText(ControlId id, const std::string& text);  // edits
    void UserSelectItem(ControlId id, int index);  // drop-downs
    void UserSetSelection(ControlId id, const std::vector<int>& selectedRows);  // diet lists
    void UserSelectPage(ControlId id, int page);   // page controls

    // Handlers and operations, public for the views and for tests.
    void OKBtnClick();
    void CancelBtnClick();
    void BtnHelpClick();
    void BtnAboutClick();
    void BtnDefaultsClick();
    void PageControl2Change();
    void Check_ShowActivityClick();
    void Check_VertScrollClick();
    void Check_HorizScrollClick();
    void Check_AutoRecreateClick();
    void UpdateScrollSpeed();
    void BtnSelBackColorClick();
    void BtnSelTextColorClick();
    void BtnSelLineColorClick();
    // Sum of all twelve starting counts (64 bits: settings files are not trusted).
    std::int64_t RequiredPopulation() const;

    void SetLimits();
    void ComboBox1Change();
    void ShowSpecies(const tCreatureProperties& species);
    tCreatureProperties PageToSpecies() const;
    void StoreSpecies();
    void BtnApplyClick();
    void Edit_DisplayNameChange();
    void Check_ShowSexClick();
    void BtnPropagateClick();
    void BtnSelHistcolorClick();
    void BtnSelImageClick();
    void CheckIsAPlantClick();
    void TrackToSpin(ControlId track, ControlId spin);
    void Spin_StepSizeChange();
    void Spin_MinenergyChange();
    void Spin_MaxenergyChange();
    void IncludeBtnClick();
    void ExcludeBtnClick();
    void IncAllBtnClick();
    void ExcAllBtnClick();
    void DstListClick();
    void MoveSelected(ControlId source, ControlId target);
    int FirstSelected(ControlId list) const;
    void SelectAfterMove(ControlId list, int index);
    void UpdateMoveButtons();

private:
    static std::size_t Slot(ControlId id) { return static_cast<std::size_t>(id); }
    ControlState& Control(ControlId id) { return controls_[Slot(id)]; }
    bool SpeciesShown() const;
    // The record of the shown species; only while SpeciesShown().
    tCreatureProperties& ShownRecord();
    int SpinValue(ControlId id) const { return State(id).SpinValue(); }

    // Setters that notify the view and, like a form, run the control's
    // handler when the value actually changes.
    void Changed(ControlId id);
    void SetEnabled(ControlId id, bool enabled);
    void SetVisible(ControlId id, bool visible);
    void SetChecked(ControlId id, bool checked);
    void SetPosition(ControlId id, long long position);
    void SetSpinValue(ControlId id, long long value);
    void SetText(ControlId id, const std::string& text);
    void SetColor(ControlId id, TColor color);
    void SetItems(ControlId id, std::vector<ListItem> items);
    void SetItemIndex(ControlId id, int index);
    void SetLimits(ControlId id, int min, int max);
    void SetLimits(ControlId id, const DialogLimits& limits);

    void RunClick(ControlId id);
    void RunChange(ControlId id);

    void FillSpeciesSelector();
    void PropagateRename(const std::string& newName);
    void ShowSwatchColor(ControlId shape);
    void SelectSwatchColor(ControlId shape);
    void SetPageOrDesigned(ControlId pageControl, int page, int designedPage);

    Settings& settings_;
    OptionsView& view_;
    std::function<void(Settings&)> loadSettings_;
    int pictureCount_;
    std::array<ControlState, ControlCount> controls_{};
    bool updating_ = false;
    std::string loadedName_;
};

}  // namespace tavones
