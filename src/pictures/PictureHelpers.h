#pragma once

#include <memory>
#include <span>

#include "gfx/Color.h"

namespace tavones {

class Bitmap;
class ImageList;

using BitmapPtr = std::shared_ptr<Bitmap>;

// The helpers that prepare the bitmaps the saver draws from. Each one that
// takes an array works on every element, first to last; null elements are
// skipped (nothing is created behind the caller's back).

// Makes `target` a 16 by 16 copy of picture `index` over a solid square of
// `color`: every pixel of the colour of the picture's bottom-left pixel
// (white for every built-in picture: the masked ones and any white inside
// the picture) lets the colour show through. An index outside the list
// gives a plain square of the colour. The target's drawing state is kept.
void ComposePicture(const ImageList& pictures, TColor color, int index, Bitmap& target);

// ComposePicture for element k with picture first + k, or first - k when
// `descending`.
void ComposePictures(const ImageList& pictures, TColor color, int first, std::span<const BitmapPtr> bitmaps,
                     bool descending);

// Sets every element to a new, empty bitmap.
void CreateBitmaps(std::span<BitmapPtr> bitmaps);
// Releases every element and sets it to null.
void FreeBitmaps(std::span<BitmapPtr> bitmaps);
// Sets the width, then the height, of every element (contents become white).
void SizeBitmaps(int width, int height, std::span<const BitmapPtr> bitmaps);
// Sets the brush colour of every element's drawing surface.
void SetBrushColors(TColor color, std::span<const BitmapPtr> bitmaps);
// Sets the font colour of every element's drawing surface.
void SetFontColors(TColor color, std::span<const BitmapPtr> bitmaps);

}  // namespace tavones
