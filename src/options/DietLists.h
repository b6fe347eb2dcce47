#pragma once

#include <string>
#include <vector>

#include "options/ControlTable.h"
#include "store/Settings.h"

namespace tavones {

class FormControls;

// The diet page's lists: the foods available to the shown species, the
// ones it eats, the species that eat it, and the buttons that move entries
// between the first two.
class DietLists {
public:
    DietLists(const Settings& settings, FormControls& controls);

    // As the form is created: no foods available yet.
    void Create();
    // The lists of `species`; names in its food list that match no species
    // are dropped.
    void Show(const tCreatureProperties& species);
    // A plant eats nothing: every species is available and the lists give
    // way to a note.
    void ShowPlant(bool plant);
    // The eat list as a food list.
    std::string FoodList() const;
    // The entry of `oldName` in the eat list, else in the available foods,
    // relabelled.
    void Rename(const std::string& oldName, const std::string& newName);
    // The species' pictures changed: the lists show them again.
    void PicturesChanged();
    void SetSelection(ControlId list, const std::vector<int>& selectedRows);

    // Handlers.
    void IncludeBtnClick();
    void ExcludeBtnClick();
    void IncAllBtnClick();
    void ExcAllBtnClick();
    void DstListClick();

private:
    int FirstSelected(ControlId list) const;
    void MoveSelected(ControlId source, ControlId target);
    void MoveAll(ControlId source, ControlId target);
    void SelectAfterMove(ControlId list, int index);
    void UpdateMoveButtons();

    const Settings& settings_;
    FormControls& controls_;
};

}  // namespace tavones
