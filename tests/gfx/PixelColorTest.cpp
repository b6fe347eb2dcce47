#include <gtest/gtest.h>

#include <vector>

#include "gfx/PixelColor.h"
#include "gfx/Utf8.h"

namespace tavones {
namespace {

TEST(PixelColor, MapsColourValuesToPixels) {
    struct Case {
        TColor color;
        std::optional<std::uint32_t> pixel;
    };
    const std::vector<Case> cases = {
        {clRed, 0xFFFF0000u},
        {clBlue, 0xFF0000FFu},
        {0x00123456, 0xFF563412u},
        {clBtnFace, 0xFFD4D0C8u},
        {clSystemColor + 5, 0xFFFFFFFFu} /* window */,
        {clSystemColor + 8, 0xFF000000u} /* window text */,
        {clSystemColor + 24, 0xFFFFFFE1u},
        {clNone, std::nullopt},
        {0x20000000, std::nullopt} /* default */,
        {clSystemColor + 25, std::nullopt},
        {0xFFFFFFFF, std::nullopt},
        {0x02112233, 0xFF332211u} /* palette-relative: low 24 bits */,
    };
    for (const auto& c : cases) EXPECT_EQ(ColorToPixel(c.color), c.pixel) << std::hex << c.color;
    EXPECT_EQ(PixelToColor(0xFF563412u), 0x00123456u);
}

TEST(Utf8, DecodesAndReplacesBadBytes) {
    struct Case {
        std::string_view text;
        std::vector<char32_t> expected;
    };
    const std::vector<Case> cases = {
        {"Ab", {'A', 'b'}},
        {"\xC3\xA9", {0xE9}},
        {"\xE2\x82\xAC", {0x20AC}},
        {"\xF0\x9F\x90\x9C", {0x1F41C}},
        {"\xFF"
         "a",
         {0xFFFD, 'a'}},
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},                          // overlong
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},              // surrogate
        {"\xE2\x82", {0xFFFD, 0xFFFD}},                          // truncated
        {"\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},  // past U+10FFFF
    };
    for (const auto& c : cases) {
        std::vector<char32_t> got;
        for (std::size_t pos = 0; pos < c.text.size();) got.push_back(DecodeUtf8(c.text, pos));
        EXPECT_EQ(got, c.expected);
    }
}

}  // namespace
}  // namespace tavones
