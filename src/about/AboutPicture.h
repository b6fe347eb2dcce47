#pragma once

#include "gfx/Bitmap.h"

namespace tavones {

// The about box's picture (64 x 64, opaque): creatures of the saver on its
// grid. Compiled in from assets/about/about.xpm; empty only if that data
// were malformed.
Bitmap AboutPicture();

}  // namespace tavones
