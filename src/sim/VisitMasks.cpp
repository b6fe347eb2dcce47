/*
 * Fills word `w` of every visit set from the species and sex bits of those 64 list slots.
 */
#include "sim/VisitMasks.h"

namespace tavones {

void VisitMasks::BuildWord(std::size_t w, const std::array<std::uint64_t, SpeciesCount>& species,
                           const std::array<std::uint64_t, 2>& sexes) {
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        std::uint64_t touching = 0;
        for (unsigned r = relevant_[s]; r != 0; r &= r - 1) touching |= species[static_cast<std::size_t>(std::countr_zero(r))];
        sets_[s * words_ + w] = touching;
        std::uint64_t* distant = sets_.data() + (SpeciesCount + s * KindsPerSpecies) * words_ + w;
        // Out of reach, a male skips males of its own species and a female skips females; the
        // third kind keeps every touching slot.
        distant[0] = touching & ~(species[s] & sexes[0]);
        distant[words_] = touching & ~(species[s] & sexes[1]);
        distant[2 * words_] = touching;
    }
}

}  // namespace tavones
