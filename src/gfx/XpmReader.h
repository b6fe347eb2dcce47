#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gfx/XpmImage.h"

namespace tavones {

// Reads XPM picture data, given as the strings of its C array: the header
// "width height colours charsPerPixel" (an optional hot spot after it is
// ignored), one line per colour ("<key> c #RRGGBB" or "<key> c None"), then
// one line per row. Sizes up to 256 by 256, 1 or 2 characters per pixel.
// Anything malformed (short or long lines, unknown keys, null strings, bad
// numbers, duplicate keys) gives nullopt and, when `error` is given, the
// reason; no input reads outside the strings it is given.
std::optional<XpmImage> ReadXpm(std::span<const char* const> lines, std::string* error = nullptr);
std::optional<XpmImage> ReadXpm(std::span<const std::string_view> lines, std::string* error = nullptr);

// Reads the XPM data from the text of an XPM file (a C array of string
// literals): the contents of each "..." literal in order are the lines.
// Escapes are not supported; a literal containing a backslash is an error.
std::optional<XpmImage> ReadXpmText(std::string_view text, std::string* error = nullptr);

}  // namespace tavones
