#pragma once

#include <string>

#include "gfx/Bitmap.h"

namespace tavones {

class ImageList;
class PngWriter;
class TextRenderer;

// A sheet for judging the pictures: each picture five times its size, pixel
// for pixel, over a two-grey checker that shows its transparent pixels,
// with its index and subject under it; below, every picture twice its size
// as the scene shows it, composed over black (its white pixels let the
// background through) with its index.
Bitmap RenderContactSheet(const ImageList& pictures, TextRenderer& text);

// Renders the sheet and writes it as PNG. Returns false with a reason when
// the file cannot be written.
bool WriteContactSheet(const ImageList& pictures, TextRenderer& text, PngWriter& png, const std::string& path,
                       std::string* error = nullptr);

}  // namespace tavones
