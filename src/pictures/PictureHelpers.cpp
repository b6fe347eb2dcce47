/*
 * Prepares the bitmaps the saver draws from. ComposePicture lays one picture over a solid square
 * of colour, and ComposePictures does the same for a run of indices. The remaining helpers create,
 * free, size or recolour arrays of shared bitmaps, and each of them skips null elements.
 */
#include "pictures/PictureHelpers.h"

#include "gfx/Bitmap.h"
#include "gfx/Canvas.h"
#include "pictures/ImageList.h"

namespace tavones {

void ComposePicture(const ImageList& pictures, TColor color, int index, Bitmap& target) {
    constexpr int Size = ImageList::PictureSize;
    Bitmap picture(Size, Size);
    // The bitmap is already 16 by 16, so GetBitmap draws into it without resizing. Its transparent
    // flag lets the Draw below show the fill colour where the picture has its transparent colour.
    picture.SetTransparent(true);
    pictures.GetBitmap(index, picture);
    // A target that wraps caller memory keeps its size, and the square is drawn into it as it is.
    if (target.OwnsPixels()) target.SetSize(picture.Width(), picture.Height());
    Canvas canvas(target);
    // The brush is saved and restored around the fill, so the target's drawing state is the same
    // afterwards.
    const TColor brush = canvas.State().BrushColor;
    canvas.SetBrushColor(color);
    canvas.FillRect({0, 0, picture.Width(), picture.Height()});
    canvas.SetBrushColor(brush);
    canvas.Draw(0, 0, picture);
}

void ComposePictures(const ImageList& pictures, TColor color, int first, std::span<const BitmapPtr> bitmaps,
                     bool descending) {
    for (std::size_t k = 0; k < bitmaps.size(); ++k) {
        if (!bitmaps[k]) continue;
        const long long index = descending ? static_cast<long long>(first) - static_cast<long long>(k)
                                           : static_cast<long long>(first) + static_cast<long long>(k);
        // Past the int range there is no picture either.
        const int clamped = index < -1 ? -1 : (index > pictures.Count() ? pictures.Count() : static_cast<int>(index));
        ComposePicture(pictures, color, clamped, *bitmaps[k]);
    }
}

void CreateBitmaps(std::span<BitmapPtr> bitmaps) {
    for (auto& b : bitmaps) b = std::make_shared<Bitmap>();
}

void FreeBitmaps(std::span<BitmapPtr> bitmaps) {
    for (auto& b : bitmaps) b.reset();
}

void SizeBitmaps(int width, int height, std::span<const BitmapPtr> bitmaps) {
    for (const auto& b : bitmaps) {
        // Bitmaps that wrap caller memory cannot be resized, so they are skipped rather than set.
        if (!b || !b->OwnsPixels()) continue;
        b->SetWidth(width);
        b->SetHeight(height);
    }
}

void SetBrushColors(TColor color, std::span<const BitmapPtr> bitmaps) {
    for (const auto& b : bitmaps) {
        if (b) b->State().BrushColor = color;
    }
}

void SetFontColors(TColor color, std::span<const BitmapPtr> bitmaps) {
    for (const auto& b : bitmaps) {
        if (b) b->State().FontColor = color;
    }
}

}  // namespace tavones
