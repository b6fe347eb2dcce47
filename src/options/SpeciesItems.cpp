#include "options/SpeciesItems.h"

#include "options/NameList.h"

namespace tavones {

std::vector<ListItem> SpeciesItems(const CreaturePropertiesArray& table) {
    std::vector<ListItem> items;
    for (int j = 0; j < SpeciesCount; ++j) items.push_back({table[static_cast<std::size_t>(j)].DisplayName, j, false});
    return items;
}

int FindName(const std::vector<ListItem>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (SameNameIgnoringCase(items[i].Text, name)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace tavones
