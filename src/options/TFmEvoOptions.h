#pragma once

#include <functional>
#include <string>
#include <vector>

#include "options/AccessKeys.h"
#include "options/ControlState.h"
#include "options/ControlTable.h"
#include "options/DietLists.h"
#include "options/FormControls.h"
#include "options/SaverOptionPages.h"
#include "options/SpeciesPages.h"
#include "store/Settings.h"

namespace tavones {

class OptionsView;

// The settings dialog's rules, free of any toolkit. It edits the `Settings`
// it is given; a view shows `State(id)` of each named control and reports
// the user's actions through the User... calls. The form keeps its life,
// its button row and the page memory; the saver-option pages, the species
// pages and the diet lists keep their own rules.
//
// As a form would, setting a control to a different value from here runs
// that control's change or click handler (a check box's click, a slider's or
// spin edit's or edit's change); choosing a drop-down item or a page from
// here runs nothing.
class TFmEvoOptions : private ControlHandlers {
public:
    // `loadSettings` re-reads the settings at creation (may be empty);
    // `pictureCount` is the number of pictures in the picture list.
    TFmEvoOptions(Settings& settings, OptionsView& view, std::function<void(Settings&)> loadSettings = {},
                  int pictureCount = BuiltInPictureCount);

    const ControlState& State(ControlId id) const { return controls_.State(id); }
    // The picture of a list entry: its species' BitmapIndex, -1 for none.
    int ItemPicture(const ListItem& item) const;
    const std::string& LoadedName() const { return speciesPages_.LoadedName(); }
    bool Updating() const { return speciesPages_.Updating(); }

    // The form's life.
    void FormCreate();
    void FormShow();
    void FormDestroy();

    // The user's actions, as a view reports them.
    void UserClick(ControlId id);                                               // buttons
    void UserSetChecked(ControlId id, bool checked);                            // check boxes
    void UserSetPosition(ControlId id, int position);                           // sliders
    void UserSetSpinText(ControlId id, const std::string& text);                // spin edit typing
    void UserLeaveSpin(ControlId id);                                           // focus left a spin edit: clamp
    void UserSetText(ControlId id, const std::string& text);                    // edits
    void UserSelectItem(ControlId id, int index);                               // drop-downs
    void UserSetSelection(ControlId id, const std::vector<int>& selectedRows);  // diet lists
    void UserSelectPage(ControlId id, int page);                                // page controls
    // Alt+`key`: what the one table of access keys gives it on the page
    // shown. False when no control or tab carries the key (the view may
    // then let the key go its usual way).
    bool UserAccessKey(char key);

private:
    // Values the load could not read: the user hears of them as the dialog opens.
    void ReportUnreadSettings();
    void RunClick(ControlId id) override;
    void RunChange(ControlId id) override;

    void OKBtnClick();
    void CancelBtnClick();
    void BtnHelpClick();
    void BtnAboutClick();
    void BtnDefaultsClick();
    void PageControl2Change();
    void SetPageOrDesigned(ControlId pageControl, int page, int designedPage);
    OptionsPage ShownPage() const;

    Settings& settings_;
    OptionsView& view_;
    std::function<void(Settings&)> loadSettings_;
    FormControls controls_;
    SaverOptionPages saverPages_;
    DietLists dietLists_;
    SpeciesPages speciesPages_;
};

}  // namespace tavones
