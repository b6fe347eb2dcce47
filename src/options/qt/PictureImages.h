#pragma once

#include <QImage>

namespace tavones {

class ImageList;

// Picture `index` of the list as a 16 x 16 image, transparent where its mask
// is set; a null image outside the list.
QImage PictureImage(const ImageList& pictures, int index);

}  // namespace tavones
