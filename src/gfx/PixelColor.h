#pragma once

#include <cstdint>
#include <optional>

#include "gfx/Color.h"

namespace tavones {

// The pixel (0xFFRRGGBB) a colour value paints, or nothing:
// - 0x00BBGGRR: that colour;
// - system colours 0x80000000 + n, n 0..24: a fixed classic desktop scheme
//   (clBtnFace light grey, clWindow white, clWindowText black, clHighlight
//   blue, ...), since there is no system palette to ask;
// - clNone, clDefault (0x20000000), system colours past 24 and every other
//   value with the top bit set (0xFFFFFFFF, the platform's invalid colour,
//   included): nothing;
// - any other value with a high byte set: its low 24 bits, as the platform
//   treats palette-relative colours.
std::optional<std::uint32_t> ColorToPixel(TColor color);

// The colour value of a pixel (alpha ignored), the inverse for plain colours.
TColor PixelToColor(std::uint32_t pixel);

}  // namespace tavones
