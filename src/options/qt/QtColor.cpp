#include "options/qt/QtColor.h"

#include <array>

namespace tavones {
namespace {

// 0xRRGGBB of system colour n: a classic desktop scheme, as the saver paints.
constexpr std::array<unsigned, 25> SystemColors = {
    0xD4D0C8, 0x3A6EA5, 0x0A246A, 0x808080, 0xD4D0C8, 0xFFFFFF, 0x000000, 0x000000, 0x000000,
    0xFFFFFF, 0xD4D0C8, 0xD4D0C8, 0x808080, 0x316AC5, 0xFFFFFF, 0xD4D0C8, 0x808080, 0x808080,
    0x000000, 0xD4D0C8, 0xFFFFFF, 0x404040, 0xE8E6E1, 0x000000, 0xFFFFE1,
};

}  // namespace

QColor ToQColor(TColor color, QColor none) {
    if ((color & 0xFF000000u) == clSystemColor) {
        const unsigned n = color & 0x00FFFFFFu;
        return n < SystemColors.size() ? QColor::fromRgb(SystemColors[n]) : none;
    }
    if ((color & 0x80000000u) != 0 || color == clNone) return none;
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

TColor FromQColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return static_cast<TColor>(rgb.red()) | (static_cast<TColor>(rgb.green()) << 8) |
           (static_cast<TColor>(rgb.blue()) << 16);
}

}  // namespace tavones
