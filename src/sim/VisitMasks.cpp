#include "sim/VisitMasks.h"

namespace tavones {

void VisitMasks::BuildWord(std::size_t w, const std::array<std::uint64_t, SpeciesCount>& species,
                           const std::array<std::uint64_t, 2>& sexes) {
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        std::uint64_t near = 0;
        for (unsigned r = relevant_[s]; r != 0; r &= r - 1) near |= species[static_cast<std::size_t>(std::countr_zero(r))];
        sets_[s * words_ + w] = near;
        std::uint64_t* far = sets_.data() + (SpeciesCount + s * KindsPerSpecies) * words_ + w;
        far[0] = near & ~(species[s] & sexes[0]);
        far[words_] = near & ~(species[s] & sexes[1]);
        far[2 * words_] = near;
    }
}

}  // namespace tavones
