#pragma once

#include <cstdint>
#include <vector>

#include "sim/CensusRow.h"
#include "store/Settings.h"

namespace tavones {

// The census order the census overlay builds each time it is drawn: one
// entry per species, (count shl 16) or index, where count is the low 16 bits
// of the species' census count; sorted largest count first, among equal
// counts the larger index first. Empty until the census is first drawn.
using CensusOrder = std::vector<std::uint32_t>;

// Negative when a goes before b.
int CompareCensus(std::uint32_t a, std::uint32_t b);

// Fills `order` (reusing its storage) from `census`.
void BuildCensusOrder(const CensusRow& census, CensusOrder& order);

// The species at the head of a non-empty order.
inline int LeadingSpecies(const CensusOrder& order) { return static_cast<int>(order.front() & 0xFFFFu); }

// The colour of the title and of "Overflow" after a census has been drawn:
// the history colour of the leading species.
TColor HighlightColorFor(const CensusOrder& order, const CreaturePropertiesArray& species);

}  // namespace tavones
