#include "sim/CensusOrder.h"

#include <algorithm>

namespace tavones {

int CompareCensus(std::uint32_t a, std::uint32_t b) {
    const auto ca = static_cast<int>(a >> 16), cb = static_cast<int>(b >> 16);
    const auto ia = static_cast<int>(a & 0xFFFFu), ib = static_cast<int>(b & 0xFFFFu);
    return ca != cb ? cb - ca : ib - ia;
}

void BuildCensusOrder(const CensusRow& census, CensusOrder& order) {
    order.clear();
    for (int i = 0; i < SpeciesCount; ++i) {
        const auto count = static_cast<std::uint32_t>(census[static_cast<std::size_t>(i)]) & 0xFFFFu;
        order.push_back((count << 16) | static_cast<std::uint32_t>(i));
    }
    // The order is total, so any sort gives the same list (and this one
    // allocates nothing).
    std::sort(order.begin(), order.end(), [](std::uint32_t a, std::uint32_t b) { return CompareCensus(a, b) < 0; });
}

TColor HighlightColorFor(const CensusOrder& order, const CreaturePropertiesArray& species) {
    return species[static_cast<std::size_t>(LeadingSpecies(order))].HistoryColor;
}

}  // namespace tavones
