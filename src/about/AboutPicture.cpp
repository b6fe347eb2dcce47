#include "about/AboutPicture.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>

#include "about/about.xpm"

namespace tavones {

namespace {

// Reads our own fixed form of XPM: one character per pixel and colours as
// "c #RRGGBB" only. Nothing else needs reading here.
std::optional<std::uint32_t> ParseColour(const char* line) {
    unsigned rgb = 0;
    char key = 0;
    if (std::sscanf(line, "%c c #%6x", &key, &rgb) != 2) return std::nullopt;
    return 0xFF000000u | rgb;
}

}  // namespace

Bitmap AboutPicture() {
    const auto lines = std::size(about_picture);
    int width = 0, height = 0, colours = 0, perPixel = 0;
    if (lines < 1 ||
        std::sscanf(about_picture[0], "%d %d %d %d", &width, &height, &colours, &perPixel) != 4 ||
        perPixel != 1 || width <= 0 || height <= 0 || colours <= 0 ||
        lines != static_cast<std::size_t>(1 + colours + height)) {
        return {};
    }
    std::array<std::optional<std::uint32_t>, 256> palette{};
    for (int i = 0; i < colours; ++i) {
        const char* line = about_picture[1 + i];
        const auto colour = ParseColour(line);
        if (!colour) return {};
        palette[static_cast<unsigned char>(line[0])] = colour;
    }
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        const char* row = about_picture[1 + colours + y];
        if (std::strlen(row) != static_cast<std::size_t>(width)) return {};
        for (int x = 0; x < width; ++x) {
            const auto& colour = palette[static_cast<unsigned char>(row[x])];
            if (!colour) return {};
            picture.Row(y)[x] = *colour;
        }
    }
    return picture;
}

}  // namespace tavones
