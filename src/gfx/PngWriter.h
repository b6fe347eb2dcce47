#pragma once

#include <string>

namespace tavones {

class Bitmap;

// Writes pictures as PNG files: the headless frame and the contact sheet.
// Each platform brings its own encoder.
class PngWriter {
public:
    virtual ~PngWriter() = default;

    // Writes the bitmap as an 8-bit RGB PNG file (alpha dropped: every pixel
    // is taken as opaque). Returns false and, when `error` is given, a
    // one-line reason when the file cannot be written or the bitmap is empty.
    virtual bool WritePng(const Bitmap& bitmap, const std::string& path, std::string* error) = 0;
};

}  // namespace tavones
