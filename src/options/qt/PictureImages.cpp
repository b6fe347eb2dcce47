#include "options/qt/PictureImages.h"

#include "pictures/ImageList.h"

namespace tavones {

QImage PictureImage(const ImageList& pictures, int index) {
    const XpmImage* picture = pictures.Picture(index);
    if (picture == nullptr || picture->Image.Empty()) return QImage();
    const Bitmap& bitmap = picture->Image;
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.Height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.Width(); ++x) {
            row[x] = picture->Masked(x, y) ? 0u : (bitmap.Pixel(x, y) | 0xFF000000u);
        }
    }
    return image;
}

}  // namespace tavones
