#include "gfx/XpmReader.h"

#include <array>
#include <climits>
#include <unordered_map>
#include <vector>

#include "util/Ascii.h"
#include "util/Text.h"

namespace tavones {
namespace {

constexpr int MaxSide = 256;
constexpr int MaxColors = 4096;

bool Fail(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
    return false;
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Splits on spaces and tabs.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Header numbers are plain decimal; none is negative.
bool ParseHeaderNumber(std::string_view text, int& value) {
    const auto parsed = ParseUnsigned(text, INT_MAX, false);
    if (parsed) value = static_cast<int>(*parsed);
    return parsed.has_value();
}

bool EqualsNone(std::string_view word) { return EqualsIgnoringAsciiCase(word, "none"); }

// A colour: an opaque pixel, or nullopt for "None". Returns false when bad.
bool ParseColor(std::string_view word, std::optional<std::uint32_t>& color) {
    if (EqualsNone(word)) {
        color.reset();
        return true;
    }
    if (word.size() != 7 || word[0] != '#') return false;
    std::uint32_t rgb = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        const int d = HexDigitValue(word[i]);
        if (d < 0) return false;
        rgb = (rgb << 4) | static_cast<std::uint32_t>(d);
    }
    color = 0xFF000000u | rgb;
    return true;
}

struct Entry {
    std::optional<std::uint32_t> Color;
};

bool Parse(std::span<const std::string_view> lines, XpmImage& out, std::string* error) {
    if (lines.empty()) return Fail(error, "no header");
    const auto header = Words(lines[0]);
    if (header.size() != 4 && header.size() != 6) return Fail(error, "header needs 4 or 6 numbers");
    std::array<int, 4> numbers{};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!ParseHeaderNumber(header[i], numbers[i])) return Fail(error, "bad number in header");
    }
    const auto [width, height, colorCount, perPixel] = numbers;
    if (width < 1 || width > MaxSide || height < 1 || height > MaxSide) return Fail(error, "bad size");
    if (colorCount < 1 || colorCount > MaxColors) return Fail(error, "bad colour count");
    if (perPixel < 1 || perPixel > 2) return Fail(error, "bad characters per pixel");
    const auto expected = static_cast<std::size_t>(1 + colorCount + height);
    if (lines.size() != expected) return Fail(error, "expected " + std::to_string(expected) + " strings");

    const auto cpp = static_cast<std::size_t>(perPixel);
    std::unordered_map<std::string_view, Entry> table;
    for (int i = 0; i < colorCount; ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(1 + i)];
        if (line.size() < cpp) return Fail(error, "short colour line");
        const std::string_view key = line.substr(0, cpp);
        const auto words = Words(line.substr(cpp));
        if (words.empty() || words.size() % 2 != 0) return Fail(error, "bad colour line");
        bool found = false;
        Entry entry;
        for (std::size_t w = 0; w < words.size(); w += 2) {
            if (words[w] != "c") continue;
            if (!ParseColor(words[w + 1], entry.Color)) return Fail(error, "bad colour value");
            found = true;
        }
        if (!found) return Fail(error, "colour line without a c colour");
        if (!table.emplace(key, entry).second) return Fail(error, "duplicate colour key");
    }

    out.Image = Bitmap(width, height);
    out.Mask.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        const std::string_view row = lines[static_cast<std::size_t>(1 + colorCount + y)];
        if (row.size() != cpp * static_cast<std::size_t>(width)) return Fail(error, "bad row length");
        for (int x = 0; x < width; ++x) {
            const auto it = table.find(row.substr(cpp * static_cast<std::size_t>(x), cpp));
            if (it == table.end()) return Fail(error, "unknown pixel key");
            if (it->second.Color) {
                out.Image.SetPixel(x, y, *it->second.Color);
            } else {
                out.Image.SetPixel(x, y, 0xFFFFFFFFu);
                out.Mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                    1;
            }
        }
    }
    return true;
}

}  // namespace

std::optional<XpmImage> ReadXpm(std::span<const std::string_view> lines, std::string* error) {
    XpmImage image;
    if (!Parse(lines, image, error)) return std::nullopt;
    return image;
}

std::optional<XpmImage> ReadXpm(std::span<const char* const> lines, std::string* error) {
    std::vector<std::string_view> views;
    views.reserve(lines.size());
    for (const char* line : lines) {
        if (line == nullptr) {
            Fail(error, "null string");
            return std::nullopt;
        }
        views.emplace_back(line);
    }
    return ReadXpm(std::span<const std::string_view>(views), error);
}

std::optional<XpmImage> ReadXpmText(std::string_view text, std::string* error) {
    std::vector<std::string_view> literals;
    std::size_t i = text.find('{');
    if (i == std::string_view::npos) {
        Fail(error, "no array");
        return std::nullopt;
    }
    bool inComment = false;
    for (++i; i < text.size(); ++i) {
        const char c = text[i];
        if (inComment) {
            if (c == '*' && i + 1 < text.size() && text[i + 1] == '/') {
                inComment = false;
                ++i;
            }
            continue;
        }
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            inComment = true;
            ++i;
            continue;
        }
        if (c == '}') break;
        if (c != '"') continue;
        const std::size_t end = text.find('"', i + 1);
        if (end == std::string_view::npos) {
            Fail(error, "unterminated string");
            return std::nullopt;
        }
        const std::string_view literal = text.substr(i + 1, end - i - 1);
        if (literal.find('\\') != std::string_view::npos) {
            Fail(error, "escapes are not supported");
            return std::nullopt;
        }
        literals.push_back(literal);
        i = end;
    }
    return ReadXpm(std::span<const std::string_view>(literals), error);
}

}  // namespace tavones
