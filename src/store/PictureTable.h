#pragma once

#include <span>
#include <string_view>

namespace tavones {

inline constexpr int PictureTableSize = 65;

// The XPM strings of built-in picture `index` (0..64), empty outside.
std::span<const char* const> PictureXpm(int index);

// What built-in picture `index` shows ("ogre", "hovering bird", ...), empty
// outside 0..64.
std::string_view PictureSubject(int index);

}  // namespace tavones
