/*
 * Holds the species pictures as 16 by 16 images with masks, whether read from the built-in XPM
 * table or handed in by the caller. Any picture that fails to read or has the wrong size is
 * replaced at its own index by a fully masked one, and a message naming the index is added to
 * loadErrors_. Draw and GetBitmap both go through Picture, so an index outside the list draws
 * nothing in either.
 */
#include "pictures/ImageList.h"

#include <algorithm>

#include "gfx/XpmReader.h"
#include "pictures/PictureTable.h"

namespace tavones {
namespace {

// Every mask entry is set, so Draw writes none of its pixels and the placeholder leaves any target
// as it was.
XpmImage TransparentPicture() {
    XpmImage blank;
    blank.Image = Bitmap(ImageList::PictureSize, ImageList::PictureSize);
    blank.Mask.assign(static_cast<std::size_t>(ImageList::PictureSize * ImageList::PictureSize), 1);
    return blank;
}

// Checks the mask length as well as the image size, so Draw can read any (x, y) in 0..15 of a
// picture that passed.
bool HasPictureSize(const XpmImage& picture) {
    return picture.Image.Width() == ImageList::PictureSize && picture.Image.Height() == ImageList::PictureSize &&
           picture.Mask.size() == static_cast<std::size_t>(ImageList::PictureSize * ImageList::PictureSize);
}

}  // namespace

ImageList::ImageList() {
    pictures_.reserve(BuiltInPictureCount);
    for (int i = 0; i < BuiltInPictureCount; ++i) {
        std::string error;
        auto picture = ReadXpm(PictureXpm(i), &error);
        if (picture && !HasPictureSize(*picture)) error = "not 16 by 16";
        // A picture is also dropped when ReadXpm returned one but left an error message, which
        // covers the wrong-size message set just above.
        if (!picture || !error.empty()) {
            loadErrors_.push_back("picture " + std::to_string(i) + ": " + error);
            // The placeholder keeps picture i at index i, so Count() stays BuiltInPictureCount and
            // later indices do not shift.
            pictures_.push_back(TransparentPicture());
        } else {
            pictures_.push_back(std::move(*picture));
        }
    }
}

ImageList::ImageList(std::vector<XpmImage> pictures) : pictures_(std::move(pictures)) {
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        if (!HasPictureSize(pictures_[i])) {
            loadErrors_.push_back("picture " + std::to_string(i) + ": not 16 by 16");
            // Replaced in place rather than removed, so the caller's indices still name the same
            // pictures.
            pictures_[i] = TransparentPicture();
        }
    }
}

const XpmImage* ImageList::Picture(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return &pictures_[static_cast<std::size_t>(index)];
}

void ImageList::Draw(Bitmap& target, int x, int y, int index) const {
    const XpmImage* picture = Picture(index);
    if (picture == nullptr) return;
    // Clipping is worked out in long long so that negating x or y near the int limits cannot
    // overflow. Example: x = -5 on a 100-wide target gives left 5 and right 16, so picture columns
    // 5..15 land in target columns 0..10; x = 95 gives right 5, so only columns 0..4 are drawn; x
    // >= 100 gives right <= 0 and draws nothing.
    const long long left = std::max(0LL, -static_cast<long long>(x));
    const long long right = std::min<long long>(PictureSize, static_cast<long long>(target.Width()) - x);
    const long long top = std::max(0LL, -static_cast<long long>(y));
    const long long bottom = std::min<long long>(PictureSize, static_cast<long long>(target.Height()) - y);
    for (long long py = top; py < bottom; ++py) {
        std::uint32_t* out = target.Row(static_cast<int>(y + py));
        for (long long px = left; px < right; ++px) {
            const int ix = static_cast<int>(px), iy = static_cast<int>(py);
            if (!picture->Masked(ix, iy)) out[x + px] = picture->Image.Pixel(ix, iy);
        }
    }
}

void ImageList::GetBitmap(int index, Bitmap& target) const {
    // Only a target that owns its pixels and is not already 16 by 16 is resized; a 16 by 16 target
    // keeps its contents under the unmasked pixels.
    if ((target.Width() != PictureSize || target.Height() != PictureSize) && target.OwnsPixels()) {
        target.SetSize(PictureSize, PictureSize);
    }
    Draw(target, 0, 0, index);
}

}  // namespace tavones
