#pragma once

#include <string>

#include "gfx/PngWriter.h"

namespace tavones {

class Bitmap;

// Writes the bitmap as an 8-bit RGB PNG file (alpha dropped: every pixel is
// taken as opaque). Returns false and, when `error` is given, a one-line
// reason when the file cannot be written or the bitmap is empty.
bool WritePng(const Bitmap& bitmap, const std::string& path, std::string* error = nullptr);

// The PNG encoder of the Linux build: libpng.
class LibPngWriter final : public PngWriter {
public:
    bool WritePng(const Bitmap& bitmap, const std::string& path, std::string* error) override {
        return tavones::WritePng(bitmap, path, error);
    }
};

// Reads a PNG file into a bitmap, every pixel opaque (used to check written
// files). Returns false and a reason on any failure.
bool ReadPng(const std::string& path, Bitmap& bitmap, std::string* error = nullptr);

}  // namespace tavones
