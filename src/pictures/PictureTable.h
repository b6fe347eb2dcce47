#pragma once

#include <span>
#include <string_view>

#include "store/CreatureProperties.h"

namespace tavones {

// The XPM strings of built-in picture `index` (0 to BuiltInPictureCount - 1),
// empty outside.
std::span<const char* const> PictureXpm(int index);

// What built-in picture `index` shows ("ogre", "hovering bird", ...), empty
// outside.
std::string_view PictureSubject(int index);

}  // namespace tavones
