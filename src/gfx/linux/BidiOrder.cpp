#include "gfx/linux/BidiOrder.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace tavones {

std::vector<std::uint8_t> BidiLevels(std::u32string_view text) {
    std::vector<std::uint8_t> levels(text.size(), 0);
    if (text.empty()) return levels;
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> resolved(text.size());
    fribidi_get_bidi_types(chars, length, types.data());
    fribidi_get_bracket_types(chars, length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, resolved.data()) == 0)
        return levels;
    // Only the levels are wanted: white space at the line's end goes back to
    // the paragraph's level here.
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), length, 0, direction, resolved.data(), nullptr,
                             nullptr) == 0)
        return levels;
    std::transform(resolved.begin(), resolved.end(), levels.begin(),
                   [](FriBidiLevel level) { return static_cast<std::uint8_t>(level); });
    return levels;
}

std::vector<std::size_t> VisualRunOrder(const std::vector<std::uint8_t>& levels) {
    std::vector<std::size_t> order(levels.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (levels.empty()) return order;
    const auto [lowest, highest] = std::minmax_element(levels.begin(), levels.end());
    const unsigned lowestOdd = (*lowest & 1u) != 0 ? *lowest : *lowest + 1u;
    for (unsigned level = *highest; level >= lowestOdd && level > 0; --level) {
        for (std::size_t i = 0; i < order.size();) {
            if (levels[order[i]] < level) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < order.size() && levels[order[end]] >= level) ++end;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
        }
    }
    return order;
}

}  // namespace tavones
