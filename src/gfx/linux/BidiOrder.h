#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tavones {

// The resolved embedding level of each character of a one-line paragraph
// (odd: right to left), its direction taken from its first strong
// character, as the settings dialog shows a name.
std::vector<std::uint8_t> BidiLevels(std::u32string_view text);

// The order to show runs of text in, left to right, given each run's level
// in reading order: every sequence of runs at a level or above is reversed,
// from the highest level down to the lowest odd one.
std::vector<std::size_t> VisualRunOrder(const std::vector<std::uint8_t>& levels);

}  // namespace tavones
