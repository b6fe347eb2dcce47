#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tavones {

// What a creature is doing in the current step; drawn as its activity mark.
enum class tActivity : std::uint8_t { Living = 0, Breeding = 1, BeingEaten = 2, Eating = 3, Competing = 4, Dead = 5 };

// Display names of the first five activities (Dead has none), for the legend.
inline constexpr std::array<std::string_view, 5> ActivityNames = {"Living", "Breeding", "Being Eaten", "Eating",
                                                                  "Competing"};

}  // namespace tavones
