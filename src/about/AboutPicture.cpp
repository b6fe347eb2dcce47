#include "about/AboutPicture.h"

#include <utility>

#include "gfx/XpmReader.h"

#include "about/about.xpm"

namespace tavones {

Bitmap AboutPicture() {
    auto image = ReadXpm(about_picture);
    return image ? std::move(image->Image) : Bitmap();
}

}  // namespace tavones
