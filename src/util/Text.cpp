#include "util/Text.h"

#include "util/Ascii.h"

namespace tavones {

std::string IncludeTrailingBackslash(std::string_view path) {
    std::string result(path);
    if (result.size() > 254) return result;
    if (result.empty() || result.back() != '\\') result += '\\';
    return result;
}

std::optional<std::uint64_t> ParseDigits(std::string_view digits, unsigned base, std::uint64_t max) {
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0 || static_cast<unsigned>(digit) >= base) return std::nullopt;
        const auto d = static_cast<unsigned>(digit);
        if (value > (max - d) / base) return std::nullopt;
        value = value * base + d;
    }
    return value;
}

std::optional<std::uint64_t> ParseUnsigned(std::string_view text, std::uint64_t max, bool allowHex) {
    unsigned base = 10;
    if (allowHex && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    return ParseDigits(text, base, max);
}

std::optional<std::int32_t> TryParseInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Hexadecimal covers the full 32 bits ("$FFFFFFFF" is -1, as colours need);
    // decimal must fit a signed 32-bit integer.
    const std::optional<std::uint64_t> digits = ParseDigits(text.substr(i), static_cast<unsigned>(base), 0xFFFFFFFFull);
    if (!digits) return std::nullopt;
    const std::uint64_t value = *digits;
    if (base == 10) {
        if (!negative && value > 0x7FFFFFFFull) return std::nullopt;
        if (negative && value > 0x80000000ull) return std::nullopt;
        const std::int64_t signedValue =
            negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
        return static_cast<std::int32_t>(signedValue);
    }
    const auto bits = static_cast<std::uint32_t>(value);
    const auto result = static_cast<std::int32_t>(negative ? 0u - bits : bits);
    return result;
}

}  // namespace tavones
