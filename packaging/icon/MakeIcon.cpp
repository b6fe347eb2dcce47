// Draws the program's icon from the species pictures, at build time: a small
// piece of the saver's scene (black ground, creatures at nearest-pixel
// scale), written as PNG files tavones-daro-SIZE.png for the icon theme and
// as tavones-daro.ico (the same PNG images) for the Windows program.
//
// Usage: make-icon PICTURES_DIR OUTPUT_DIR
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/HostSystem.h"
#include "gfx/Bitmap.h"
#include "gfx/Canvas.h"
#include "gfx/PngWriter.h"
#include "gfx/XpmReader.h"

namespace {

using tavones::Bitmap;

constexpr std::uint32_t Ground = 0xFF000000;  // the saver's default background
constexpr std::uint32_t Frame = 0xFF000080;   // its default line colour (navy)

bool ReadPicture(const std::string& path, tavones::XpmImage& picture) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    std::string error;
    auto image = tavones::ReadXpmText(text.str(), &error);
    if (!file || !image) {
        std::fprintf(stderr, "make-icon: %s: %s\n", path.c_str(), error.empty() ? "cannot read" : error.c_str());
        return false;
    }
    picture = std::move(*image);
    return true;
}

// Puts the picture's opaque pixels at (left, top), `scale` target pixels per
// picture pixel.
void Place(Bitmap& target, const tavones::XpmImage& picture, int left, int top, int scale) {
    for (int y = 0; y < picture.Image.Height(); ++y)
        for (int x = 0; x < picture.Image.Width(); ++x) {
            if (picture.Masked(x, y)) continue;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) {
                    const int tx = left + x * scale + dx;
                    const int ty = top + y * scale + dy;
                    if (tx >= 0 && ty >= 0 && tx < target.Width() && ty < target.Height())
                        target.SetPixel(tx, ty, picture.Image.Pixel(x, y) | 0xFF000000u);
                }
        }
}

void DrawFrame(Bitmap& target) {
    for (int i = 0; i < target.Width(); ++i) {
        target.SetPixel(i, 0, Frame);
        target.SetPixel(i, target.Height() - 1, Frame);
        target.SetPixel(0, i, Frame);
        target.SetPixel(target.Width() - 1, i, Frame);
    }
}

void PutLittleEndian(std::string& out, unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// An icon file whose images are the PNG files as written (sizes up to 256).
bool WriteIco(const std::string& path, const std::vector<std::pair<int, std::string>>& images) {
    std::string header;
    PutLittleEndian(header, 0, 2);  // reserved
    PutLittleEndian(header, 1, 2);  // an icon
    PutLittleEndian(header, static_cast<unsigned>(images.size()), 2);
    std::string data;
    unsigned offset = static_cast<unsigned>(6 + 16 * images.size());
    for (const auto& [size, file] : images) {
        std::ifstream in(file, std::ios::binary);
        const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (png.empty()) return false;
        header.push_back(static_cast<char>(size >= 256 ? 0 : size));  // 0 stands for 256
        header.push_back(static_cast<char>(size >= 256 ? 0 : size));
        PutLittleEndian(header, 0, 2);   // no palette, reserved
        PutLittleEndian(header, 1, 2);   // planes
        PutLittleEndian(header, 32, 2);  // bits per pixel
        PutLittleEndian(header, static_cast<unsigned>(png.size()), 4);
        PutLittleEndian(header, offset, 4);
        offset += static_cast<unsigned>(png.size());
        data += png;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << header << data;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: make-icon PICTURES_DIR OUTPUT_DIR\n", stderr);
        return 2;
    }
    const std::string pictures = argv[1];
    const std::string output = argv[2];
    tavones::XpmImage ogre, bird, globe, butterfly;
    if (!ReadPicture(pictures + "/00_ogre.xpm", ogre) || !ReadPicture(pictures + "/02_hovering_bird.xpm", bird) ||
        !ReadPicture(pictures + "/17_globe.xpm", globe) || !ReadPicture(pictures + "/05_butterfly.xpm", butterfly))
        return 1;

    // The 16-pixel icon is the top predator alone; larger ones are a 32-pixel
    // piece of the scene (four creatures on the black ground, one per
    // quarter, in a navy frame) scaled up whole, so every size shows the
    // same picture pixels.
    Bitmap small(16, 16);
    small.Fill(Ground);
    Place(small, ogre, 0, 0, 1);

    Bitmap scene(32, 32);
    scene.Fill(Ground);
    Place(scene, ogre, 0, 0, 1);
    Place(scene, bird, 16, 0, 1);
    Place(scene, butterfly, 0, 16, 1);
    Place(scene, globe, 16, 16, 1);
    DrawFrame(scene);

    const std::unique_ptr<tavones::HostSystem> host = tavones::MakeHostSystem();
    tavones::PngWriter& png = host->Png();
    std::vector<std::pair<int, std::string>> files;
    const auto fileFor = [&](int size) { return output + "/tavones-daro-" + std::to_string(size) + ".png"; };
    bool ok = true;
    std::string error;
    ok = ok && png.WritePng(small, fileFor(16), &error);
    files.emplace_back(16, fileFor(16));
    for (const int size : {32, 64, 128, 256}) {
        Bitmap icon(size, size);
        tavones::Canvas canvas(icon);
        canvas.CopyRect({0, 0, size, size}, scene, {0, 0, 32, 32});
        ok = ok && png.WritePng(icon, fileFor(size), &error);
        files.emplace_back(size, fileFor(size));
    }
    if (ok && !WriteIco(output + "/tavones-daro.ico", files)) {
        ok = false;
        error = "cannot write " + output + "/tavones-daro.ico";
    }
    if (!ok) {
        std::fprintf(stderr, "make-icon: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
