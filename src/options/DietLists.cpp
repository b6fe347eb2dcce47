#include "options/DietLists.h"

#include <utility>

#include "options/FormControls.h"
#include "options/NameList.h"
#include "options/SpeciesItems.h"

namespace tavones {
namespace {

using C = ControlId;

}  // namespace

DietLists::DietLists(const Settings& settings, FormControls& controls) : settings_(settings), controls_(controls) {
    // As designed: nothing eaten to exclude, and no plant's note.
    for (ControlId id : {C::ExcludeButton, C::ExcludeAllButton}) controls_.Control(id).Enabled = false;
    controls_.Control(C::PlantNoteLabel).Visible = false;
}

void DietLists::Create() { controls_.SetItems(C::AvailableFoodsList, {}); }

void DietLists::Show(const tCreatureProperties& s) {
    // Names that match no species are dropped.
    const std::vector<ListItem>& species = controls_.State(C::SpeciesSelector).Items;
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
    controls_.SetItems(C::EatList, std::move(eat));
    controls_.SetItems(C::AvailableFoodsList, std::move(available));
    controls_.SetItems(C::EatenByList, std::move(eatenBy));
    UpdateMoveButtons();
}

void DietLists::ShowPlant(bool plant) {
    controls_.SetVisible(C::DietPanel, !plant);
    controls_.SetVisible(C::PlantNoteLabel, plant);
    if (!plant) return;
    controls_.SetItems(C::EatList, {});
    controls_.SetItems(C::AvailableFoodsList, SpeciesItems(settings_.CreatureProperties));
}

std::string DietLists::FoodList() const {
    std::vector<std::string> names;
    for (const ListItem& item : controls_.State(C::EatList).Items) names.push_back(item.Text);
    return JoinNames(',', names);
}

void DietLists::Rename(const std::string& oldName, const std::string& newName) {
    for (ControlId list : {C::EatList, C::AvailableFoodsList}) {
        const int entry = FindName(controls_.State(list).Items, oldName);
        if (entry == -1) continue;
        controls_.Control(list).Items[static_cast<std::size_t>(entry)].Text = newName;
        controls_.Changed(list);
        return;
    }
}

void DietLists::PicturesChanged() {
    for (ControlId list : {C::AvailableFoodsList, C::EatList, C::EatenByList}) controls_.Changed(list);
}

void DietLists::SetSelection(ControlId list, const std::vector<int>& selectedRows) {
    ControlState& control = controls_.Control(list);
    for (auto& item : control.Items) item.Selected = false;
    for (int row : selectedRows) {
        if (row >= 0 && row < static_cast<int>(control.Items.size())) {
            control.Items[static_cast<std::size_t>(row)].Selected = true;
        }
    }
    DstListClick();
}

int DietLists::FirstSelected(ControlId list) const {
    const auto& items = controls_.State(list).Items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].Selected) return static_cast<int>(i);
    }
    return -1;
}

void DietLists::MoveSelected(ControlId source, ControlId target) {
    auto& from = controls_.Control(source).Items;
    auto& to = controls_.Control(target).Items;
    // From the last entry to the first, so the moved entries arrive in
    // reverse order of their positions.
    for (std::size_t i = from.size(); i-- > 0;) {
        if (!from[i].Selected || FindName(to, from[i].Text) != -1) continue;
        to.push_back({from[i].Text, from[i].Object, false});
        from.erase(from.begin() + static_cast<std::ptrdiff_t>(i));
    }
    controls_.Changed(source);
    controls_.Changed(target);
}

void DietLists::MoveAll(ControlId source, ControlId target) {
    auto& from = controls_.Control(source).Items;
    auto& to = controls_.Control(target).Items;
    for (const ListItem& item : from) to.push_back({item.Text, item.Object, false});
    from.clear();
    controls_.Changed(target);
    controls_.Changed(source);
    SelectAfterMove(source, 0);
}

void DietLists::SelectAfterMove(ControlId list, int index) {
    controls_.Focus(list);
    auto& items = controls_.Control(list).Items;
    if (index == -1)
        index = 0;
    else if (index >= static_cast<int>(items.size()))
        index = static_cast<int>(items.size()) - 1;
    for (std::size_t i = 0; i < items.size(); ++i) items[i].Selected = static_cast<int>(i) == index;
    controls_.Changed(list);
    UpdateMoveButtons();
}

void DietLists::UpdateMoveButtons() {
    const bool available = !controls_.State(C::AvailableFoodsList).Items.empty();
    const bool eaten = !controls_.State(C::EatList).Items.empty();
    controls_.SetEnabled(C::IncludeButton, available);
    controls_.SetEnabled(C::IncludeAllButton, available);
    controls_.SetEnabled(C::ExcludeButton, eaten);
    controls_.SetEnabled(C::ExcludeAllButton, eaten);
}

void DietLists::IncludeBtnClick() {
    const int first = FirstSelected(C::AvailableFoodsList);
    MoveSelected(C::AvailableFoodsList, C::EatList);
    SelectAfterMove(C::AvailableFoodsList, first);
}

void DietLists::ExcludeBtnClick() {
    const int first = FirstSelected(C::EatList);
    MoveSelected(C::EatList, C::AvailableFoodsList);
    SelectAfterMove(C::EatList, first);
}

void DietLists::IncAllBtnClick() { MoveAll(C::AvailableFoodsList, C::EatList); }

void DietLists::ExcAllBtnClick() { MoveAll(C::EatList, C::AvailableFoodsList); }

void DietLists::DstListClick() { UpdateMoveButtons(); }

}  // namespace tavones
