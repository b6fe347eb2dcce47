#pragma once

#include <optional>
#include <string>

#include "options/ControlTable.h"
#include "store/Settings.h"

namespace tavones {

class DietLists;
class FormControls;
class OptionsView;

// The species pages: the selector, and the Appearance and Settings
// sub-pages of the species it shows. A species' edits go into the settings
// when another is picked, on Apply, on a page change and on OK; a rename
// reaches the other species' food lists from then on.
class SpeciesPages {
public:
    SpeciesPages(Settings& settings, FormControls& controls, OptionsView& view, DietLists& diet, int pictureCount);

    // The name the shown species had when it was shown or last renamed.
    const std::string& LoadedName() const { return loadedName_; }
    // True while a slider and its spin edit pass a value between them.
    bool Updating() const { return updating_; }

    void SetLimits();
    // As the form is created: the remembered species shown.
    void Create();
    // After the defaults are restored: `shown` (the species the selector
    // showed) stays shown; with none shown, the restored selection is.
    void ShowAgain(int shown);
    // The shown species' pages into its record. A new name that is empty or
    // holds a comma is not taken: the previous one stays, with a notice.
    void StoreSpecies();
    // A rename already taken into the table reaches the other food lists.
    void PropagateShownRename();

    // Handlers.
    void ComboBox1Change();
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

private:
    bool SpeciesShown() const;
    // The record of the shown species; only while SpeciesShown().
    tCreatureProperties& ShownRecord();
    void FillSpeciesSelector();
    // The selector filled again with `species` picked, whose name is loaded.
    void ReloadSelector(int species);
    void PropagateRename(const std::string& newName);
    void ShowSpecies(const tCreatureProperties& species);
    tCreatureProperties PageToSpecies() const;

    Settings& settings_;
    FormControls& controls_;
    OptionsView& view_;
    DietLists& diet_;
    int pictureCount_;
    bool updating_ = false;
    std::string loadedName_;
    // The shown species' food list as it was when Plant was ticked.
    std::optional<std::string> foodListBeforePlant_;
};

}  // namespace tavones
