#include "gfx/linux/LibPngFile.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "gfx/Bitmap.h"

namespace tavones {
namespace {

void SetError(std::string* error, const std::string& text) {
    if (error != nullptr) *error = text;
}

// The simplified libpng API reports failures through the image's message
// and never unwinds through our frames.
std::string ImageMessage(const png_image& image) {
    return std::string(image.message, strnlen(image.message, sizeof image.message));
}

}  // namespace

bool WritePng(const Bitmap& bitmap, const std::string& path, std::string* error) {
    if (bitmap.Empty()) {
        SetError(error, "cannot write an empty picture to " + path);
        return false;
    }
    const auto width = static_cast<std::size_t>(bitmap.Width());
    std::vector<png_byte> rgb(width * 3 * static_cast<std::size_t>(bitmap.Height()));
    for (int y = 0; y < bitmap.Height(); ++y) {
        const std::uint32_t* in = bitmap.Row(y);
        png_byte* out = rgb.data() + static_cast<std::size_t>(y) * width * 3;
        for (std::size_t x = 0; x < width; ++x) {
            out[3 * x] = static_cast<png_byte>(in[x] >> 16);
            out[3 * x + 1] = static_cast<png_byte>(in[x] >> 8);
            out[3 * x + 2] = static_cast<png_byte>(in[x]);
        }
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.Width());
    image.height = static_cast<png_uint_32>(bitmap.Height());
    image.format = PNG_FORMAT_RGB;
    if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) == 0) {
        SetError(error, "cannot write " + path + ": " + ImageMessage(image));
        png_image_free(&image);
        return false;
    }
    return true;
}

bool ReadPng(const std::string& path, Bitmap& bitmap, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        SetError(error, "cannot read " + path + ": " + ImageMessage(image));
        return false;
    }
    image.format = PNG_FORMAT_BGRA;
    constexpr png_uint_32 MaxSide = 1u << 14;
    if (image.width == 0 || image.height == 0 || image.width > MaxSide || image.height > MaxSide) {
        png_image_free(&image);
        SetError(error, "cannot read " + path + ": unsupported size");
        return false;
    }
    Bitmap result(static_cast<int>(image.width), static_cast<int>(image.height));
    std::vector<png_byte> bgra(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, bgra.data(), 0, nullptr) == 0) {
        SetError(error, "cannot read " + path + ": " + ImageMessage(image));
        png_image_free(&image);
        return false;
    }
    for (int y = 0; y < result.Height(); ++y) {
        const png_byte* in = bgra.data() + static_cast<std::size_t>(y) * image.width * 4;
        for (int x = 0; x < result.Width(); ++x) {
            const png_byte* p = in + 4 * x;
            result.SetPixel(x, y, 0xFF000000u | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0]);
        }
    }
    bitmap = std::move(result);
    return true;
}

}  // namespace tavones
