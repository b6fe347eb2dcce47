#pragma once

#include <cstddef>
#include <string_view>

namespace tavones {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// Decodes the code point at `pos` and moves `pos` past it. A byte that does
// not start a well-formed sequence (overlong forms, surrogates, values past
// U+10FFFF, truncated sequences included) yields U+FFFD and consumes just that
// byte. Requires pos < text.size().
char32_t DecodeUtf8Sequence(std::string_view text, std::size_t& pos);

// The same, with ASCII decoded in place: nearly all text drawn is numbers
// and labels, measured and drawn several times a frame.
inline char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    return DecodeUtf8Sequence(text, pos);
}

}  // namespace tavones
