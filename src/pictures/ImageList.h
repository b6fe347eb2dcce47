#pragma once

#include <string>
#include <vector>

#include "gfx/XpmImage.h"

namespace tavones {

class Bitmap;

// The shared list of species pictures (`ImageList1` of the data module):
// 16 by 16 pictures with a mask; where the mask is set the picture is
// transparent, and the list has no background colour of its own, so drawing
// a picture leaves the destination's masked pixels untouched.
class ImageList {
public:
    static constexpr int PictureSize = 16;

    // The 65 built-in pictures. A built-in picture that does not read (a
    // fault in the program's data, which a test guards against) stays fully
    // transparent and is named in LoadErrors().
    ImageList();
    // Given pictures; any that is not 16 by 16 is replaced by a transparent
    // one and named in LoadErrors().
    explicit ImageList(std::vector<XpmImage> pictures);

    int Count() const { return static_cast<int>(pictures_.size()); }
    int Width() const { return PictureSize; }
    int Height() const { return PictureSize; }

    // Picture `index` with its mask, or null outside 0..Count()-1.
    const XpmImage* Picture(int index) const;

    // Draws picture `index` with its top-left at (x, y) through its mask,
    // clipped to the target. An index outside the list draws nothing.
    void Draw(Bitmap& target, int x, int y, int index) const;

    // Copies picture `index` into `target`: the target becomes 16 by 16
    // (white, when it was another size) and the picture is drawn over its
    // present contents through the mask. A bitmap wrapping caller memory
    // cannot be resized and is drawn into as it is.
    void GetBitmap(int index, Bitmap& target) const;

    const std::vector<std::string>& LoadErrors() const { return loadErrors_; }

private:
    std::vector<XpmImage> pictures_;
    std::vector<std::string> loadErrors_;
};

}  // namespace tavones
