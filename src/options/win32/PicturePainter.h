#pragma once

#include <windows.h>
#include <commctrl.h>

#include <span>

#include "gfx/win32/DibSection.h"

namespace tavones {

class ImageList;

// Puts species pictures on GDI surfaces: each one composed over white in a
// 16 x 16 DIB section, as the form's item bitmap holds it, then blitted.
class PicturePainter {
public:
    explicit PicturePainter(const ImageList& pictures);
    PicturePainter(const PicturePainter&) = delete;
    PicturePainter& operator=(const PicturePainter&) = delete;

    const ImageList& Pictures() const { return pictures_; }

    // Picture `index` over white stretched into `dest` by nearest pixel (a
    // white square for an index outside the list). Transparent: the colour
    // of its bottom-left pixel is left out, white inside the picture too.
    void Draw(HDC dc, const RECT& dest, int index, bool transparent);

    // An image list holding `pictures` in that order, transparent where
    // their masks are set; the caller destroys it.
    HIMAGELIST MakeImageList(std::span<const int> pictures) const;

private:
    const ImageList& pictures_;
    DibSection cell_;
};

}  // namespace tavones
