/*
 * Names the two sexes a creature can have, each stored in one byte.
 */
#pragma once

#include <cstdint>

namespace tavones {

enum class tSex : std::uint8_t { Male = 0, Female = 1 };

}  // namespace tavones
