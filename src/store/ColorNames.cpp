/*
 * Maps colour identifiers to TColor values and back by scanning one fixed table in order. Reading
 * tries the table ignoring ASCII case, then integer text, and otherwise settles on clAqua, so any
 * text yields a colour. Writing returns the value's table identifier, or a hexadecimal form when
 * no entry holds that value.
 */
#include "store/ColorNames.h"

#include <array>
#include <cstdio>

#include "util/Ascii.h"
#include "util/Text.h"

namespace tavones {
namespace {

// A table row: an identifier and the colour value it stands for.
struct NamedColor {
    const char* Name;
    TColor Value;
};

// Searched in this order both ways: the first identifier of a value wins.
constexpr std::array<NamedColor, 42> ColorNames = {{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clScrollBar", 0x80000000},
    {"clBackground", 0x80000001},
    {"clActiveCaption", 0x80000002},
    {"clInactiveCaption", 0x80000003},
    {"clMenu", 0x80000004},
    {"clWindow", 0x80000005},
    {"clWindowFrame", 0x80000006},
    {"clMenuText", 0x80000007},
    {"clWindowText", 0x80000008},
    {"clCaptionText", 0x80000009},
    {"clActiveBorder", 0x8000000A},
    {"clInactiveBorder", 0x8000000B},
    {"clAppWorkSpace", 0x8000000C},
    {"clHighlight", 0x8000000D},
    {"clHighlightText", 0x8000000E},
    {"clBtnFace", 0x8000000F},
    {"clBtnShadow", 0x80000010},
    {"clGrayText", 0x80000011},
    {"clBtnText", 0x80000012},
    {"clInactiveCaptionText", 0x80000013},
    {"clBtnHighlight", 0x80000014},
    {"cl3DDkShadow", 0x80000015},
    {"cl3DLight", 0x80000016},
    {"clInfoText", 0x80000017},
    {"clInfoBk", 0x80000018},
    {"clNone", 0x1FFFFFFF},
}};

}  // namespace

TColor ResolveColorName(std::string_view name) {
    for (const auto& entry : ColorNames) {
        if (EqualsIgnoringAsciiCase(name, entry.Name)) return entry.Value;
    }
    // Only text that matches no identifier gets here; text that TryParseInt also rejects, such as
    // "pink", comes out as clAqua.
    if (const auto value = TryParseInt(name)) return static_cast<TColor>(*value);
    return clAqua;
}

std::string ColorToName(TColor color) {
    for (const auto& entry : ColorNames) {
        if (entry.Value == color) return entry.Name;
    }
    char buffer[16];
    // Always eight zero-padded upper-case digits: a value of 0x123456, which has no table entry,
    // comes out as "$00123456".
    std::snprintf(buffer, sizeof buffer, "$%08X", static_cast<unsigned>(color));
    return buffer;
}

}  // namespace tavones
