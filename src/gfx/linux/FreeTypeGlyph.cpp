#include "gfx/linux/FreeTypeGlyph.h"

#include FT_SYNTHESIS_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include <cstddef>

#include "gfx/FontError.h"

namespace tavones {

FT_Library OpenFreeTypeLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw FontError("FreeType could not start");
    FT_UInt interpreter = TT_INTERPRETER_VERSION_35;
    FT_Property_Set(library, "truetype", "interpreter-version", &interpreter);
    return library;
}

Glyph RasteriseGlyph(FT_Face face, FT_UInt index, bool embolden, bool mono) {
    Glyph g;
    const FT_Int32 flags = FT_LOAD_DEFAULT | (mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
    if (FT_Load_Glyph(face, index, flags) != 0) return g;
    if (embolden) FT_GlyphSlot_Embolden(face->glyph);
    if (FT_Render_Glyph(face->glyph, mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return g;
    const FT_GlyphSlot slot = face->glyph;
    g.Advance = static_cast<int>((slot->advance.x + 32) >> 6);
    const FT_Bitmap& b = slot->bitmap;
    if (b.pitch < 0 || b.buffer == nullptr || b.width == 0 || b.rows == 0) return g;
    g.Left = slot->bitmap_left;
    g.Top = slot->bitmap_top;
    g.Width = static_cast<int>(b.width);
    g.Rows = static_cast<int>(b.rows);
    g.Coverage.assign(static_cast<std::size_t>(g.Width) * static_cast<std::size_t>(g.Rows), 0);
    const bool listsInk = g.Width <= UINT16_MAX && g.Rows <= UINT16_MAX;
    for (int y = 0; y < g.Rows; ++y) {
        const unsigned char* row = b.buffer + static_cast<std::ptrdiff_t>(y) * b.pitch;
        for (int x = 0; x < g.Width; ++x) {
            std::uint8_t value = 0;
            if (b.pixel_mode == FT_PIXEL_MODE_MONO) {
                value = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            } else if (b.pixel_mode == FT_PIXEL_MODE_GRAY) {
                value = static_cast<std::uint8_t>(b.num_grays > 1 ? row[x] * 255 / (b.num_grays - 1) : row[x]);
            }
            g.Coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(g.Width) + static_cast<std::size_t>(x)] =
                value;
            if (listsInk && value != 0)
                g.Ink.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), value});
        }
    }
    return g;
}

}  // namespace tavones
