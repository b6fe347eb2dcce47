#include "options/qt/QtColor.h"

#include "gfx/PixelColor.h"

namespace tavones {

QColor ToQColor(TColor color, QColor none) {
    // The same pixels the saver paints, system colours included.
    const auto pixel = ColorToPixel(color);
    return pixel ? QColor::fromRgb(*pixel) : none;
}

TColor FromQColor(const QColor& color) { return PixelToColor(color.toRgb().rgb()); }

}  // namespace tavones
