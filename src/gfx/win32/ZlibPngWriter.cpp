#include "gfx/win32/ZlibPngWriter.h"

#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/win32/WideText.h"

namespace tavones {
namespace {

void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void PutChunk(std::string& out, const char (&type)[5], const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.append(type, 4);
    out += data;
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
    PutBigEndian(out, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - start))));
}

}  // namespace

std::string EncodePng(const Bitmap& bitmap) {
    const auto width = static_cast<std::size_t>(bitmap.Width());
    const auto height = static_cast<std::size_t>(bitmap.Height());
    // Each row: filter type 0 (none), then R, G, B per pixel.
    std::vector<Bytef> raw((width * 3 + 1) * height);
    Bytef* out = raw.data();
    for (std::size_t y = 0; y < height; ++y) {
        *out++ = 0;
        const std::uint32_t* in = bitmap.Row(static_cast<int>(y));
        for (std::size_t x = 0; x < width; ++x) {
            *out++ = static_cast<Bytef>(in[x] >> 16);
            *out++ = static_cast<Bytef>(in[x] >> 8);
            *out++ = static_cast<Bytef>(in[x]);
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    packed.resize(packedSize);

    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter set, no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

bool ZlibPngWriter::WritePng(const Bitmap& bitmap, const std::string& path, std::string* error) {
    const auto fail = [&](const std::string& reason) {
        if (error != nullptr) *error = reason;
        return false;
    };
    if (bitmap.Empty()) return fail("cannot write an empty picture to " + path);
    const std::string png = EncodePng(bitmap);
    if (png.empty()) return fail("cannot write " + path + ": the picture does not compress");
    std::ofstream file(std::filesystem::path(WideFromUtf8(path)), std::ios::binary | std::ios::trunc);
    file.write(png.data(), static_cast<std::streamsize>(png.size()));
    file.close();
    if (!file) return fail("cannot write " + path);
    return true;
}

}  // namespace tavones
