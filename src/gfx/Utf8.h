#pragma once

#include <cstddef>
#include <string_view>

namespace tavones {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// Decodes the code point at `pos` and moves `pos` past it. A byte that does
// not start a well-formed sequence (overlong forms, surrogates, values past
// U+10FFFF, truncated sequences included) yields U+FFFD and consumes just that
// byte. Requires pos < text.size().
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace tavones
