#pragma once

#include <string>

#include "gfx/PngWriter.h"

namespace tavones {

// The PNG encoder of the Windows build: a small writer over zlib (linked
// statically), so the program needs no image codec from the system and its
// files are byte-for-byte the same on every Windows version.
class ZlibPngWriter final : public PngWriter {
public:
    bool WritePng(const Bitmap& bitmap, const std::string& path, std::string* error) override;
};

// The PNG file's bytes for the bitmap: 8-bit RGB, no filtering, one IDAT.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace tavones
