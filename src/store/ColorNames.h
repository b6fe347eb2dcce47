#pragma once

#include <string>
#include <string_view>

#include "gfx/Color.h"

namespace tavones {

// How the settings file names colours: the identifiers clBlack..clWhite and
// the system colours clScrollBar..clInfoBk.

// Identifier (any case), else integer text, else clAqua.
TColor ResolveColorName(std::string_view name);

// The first identifier with this value, else "$" and eight upper-case hex digits.
std::string ColorToName(TColor color);

}  // namespace tavones
