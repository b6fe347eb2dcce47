#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavones {

// Appends a backslash unless the path already ends in one or is longer than
// 254 characters (the old fixed path buffer).
std::string IncludeTrailingBackslash(std::string_view path);

// Digits alone in `base` (10 or 16, either case), nothing else: their value
// when it is at most `max`, else (or when empty) no value. Every integer the
// program reads goes through here.
std::optional<std::uint64_t> ParseDigits(std::string_view digits, unsigned base, std::uint64_t max);

// Unsigned decimal, or (when `allowHex`) hexadecimal after 0x; nothing else,
// nothing after, at most `max`.
std::optional<std::uint64_t> ParseUnsigned(std::string_view text, std::uint64_t max, bool allowHex = true);

// The program's one integer rule: leading blanks, an optional sign, then
// decimal digits, or hexadecimal digits after "$" or "0x". Nothing may follow.
// Empty text, anything else, and values outside 32 bits give no value.
std::optional<std::int32_t> TryParseInt(std::string_view text);

}  // namespace tavones
