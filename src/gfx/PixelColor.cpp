#include "gfx/PixelColor.h"

#include <array>

namespace tavones {
namespace {

constexpr std::uint32_t Opaque = 0xFF000000u;
constexpr TColor clDefault = 0x20000000;

// 0xRRGGBB for system colour n; a classic desktop scheme.
constexpr std::array<std::uint32_t, 25> SystemColorTable = {
    0xD4D0C8,  // 0 scroll bar
    0x3A6EA5,  // 1 desktop
    0x0A246A,  // 2 active caption
    0x808080,  // 3 inactive caption
    0xD4D0C8,  // 4 menu
    0xFFFFFF,  // 5 window
    0x000000,  // 6 window frame
    0x000000,  // 7 menu text
    0x000000,  // 8 window text
    0xFFFFFF,  // 9 caption text
    0xD4D0C8,  // 10 active border
    0xD4D0C8,  // 11 inactive border
    0x808080,  // 12 application workspace
    0x316AC5,  // 13 highlight
    0xFFFFFF,  // 14 highlight text
    0xD4D0C8,  // 15 button face
    0x808080,  // 16 button shadow
    0x808080,  // 17 grey text
    0x000000,  // 18 button text
    0xD4D0C8,  // 19 inactive caption text
    0xFFFFFF,  // 20 button highlight
    0x404040,  // 21 3D dark shadow
    0xE8E6E1,  // 22 3D light
    0x000000,  // 23 tooltip text
    0xFFFFE1,  // 24 tooltip background
};

std::uint32_t BgrToPixel(TColor bgr) {
    const std::uint32_t r = bgr & 0xFFu;
    const std::uint32_t g = (bgr >> 8) & 0xFFu;
    const std::uint32_t b = (bgr >> 16) & 0xFFu;
    return Opaque | (r << 16) | (g << 8) | b;
}

}  // namespace

std::optional<std::uint32_t> ColorToPixel(TColor color) {
    if (color == clNone || color == clDefault) return std::nullopt;
    if ((color & 0xFF000000u) == clSystemColor) {
        const std::uint32_t n = color & 0x00FFFFFFu;
        if (n >= SystemColorTable.size()) return std::nullopt;
        return Opaque | SystemColorTable[n];
    }
    if ((color & 0x80000000u) != 0) return std::nullopt;
    return BgrToPixel(color & 0x00FFFFFFu);
}

TColor PixelToColor(std::uint32_t pixel) {
    const std::uint32_t r = (pixel >> 16) & 0xFFu;
    const std::uint32_t g = (pixel >> 8) & 0xFFu;
    const std::uint32_t b = pixel & 0xFFu;
    return r | (g << 8) | (b << 16);
}

}  // namespace tavones
