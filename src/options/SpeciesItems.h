#pragma once

#include <string_view>
#include <vector>

#include "options/ListItem.h"
#include "store/Settings.h"

namespace tavones {

// Whether `index` is a position in the species table.
inline bool IsSpecies(int index) { return index >= 0 && index < SpeciesCount; }

// One entry for each species of `table`, in table order.
std::vector<ListItem> SpeciesItems(const CreaturePropertiesArray& table);

// The first entry named `name`, ignoring ASCII letter case, as diets match
// names; -1 for none.
int FindName(const std::vector<ListItem>& items, std::string_view name);

}  // namespace tavones
