#pragma once

#include <QColor>

#include "gfx/Color.h"

namespace tavones {

// The colour a colour value shows on screen; system colours from a fixed
// desktop scheme, colours that paint nothing (clNone) as `none`.
QColor ToQColor(TColor color, QColor none = QColor(Qt::white));

// The plain colour value (0x00BBGGRR) of a picked colour.
TColor FromQColor(const QColor& color);

}  // namespace tavones
