#pragma once

#include <array>
#include <cstdint>

#include "store/CreatureProperties.h"

namespace tavones {

// Twelve 32-bit counts, one per species number: a census or a history row.
using CensusRow = std::array<std::int32_t, SpeciesCount>;

}  // namespace tavones
