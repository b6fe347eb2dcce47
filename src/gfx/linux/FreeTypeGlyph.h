#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "gfx/Bitmap.h"

namespace tavones {

// A glyph's bitmap as it is drawn, kept once rasterised.
struct Glyph {
    int Left = 0;  // from the pen to the bitmap's left edge
    int Top = 0;   // from the baseline up to the bitmap's top edge
    int Width = 0;
    int Rows = 0;
    int Advance = 0;  // pixels
    // False for a character its face cannot draw on its own, glyph by
    // glyph: the face lacks it, or its script needs shaping. Text holding
    // one takes the shaped path. (Beside the advance: both are read for
    // every glyph measured.)
    bool Plain = true;
    std::vector<std::uint8_t> Coverage;  // Width x Rows, 0..255
    // The pixels with coverage, row by row: most of a small glyph's box is
    // empty, and drawing walks only these.
    struct InkPixel {
        std::uint16_t X = 0;
        std::uint16_t Y = 0;
        std::uint8_t Coverage = 0;
    };
    std::vector<InkPixel> Ink;  // empty for glyphs too large for InkPixel
};

// A FreeType library set up as every face here is drawn: the classic
// interpreter hints across as well as up, so stems land on whole pixels,
// which keeps 11-pixel text crisp with grey levels. Throws FontError.
FT_Library OpenFreeTypeLibrary();

// Glyph `index` of the face at its selected size, fully hinted, in grey
// levels or one bit, emboldened when asked; empty (no ink, no advance) when
// FreeType fails.
Glyph RasteriseGlyph(FT_Face face, FT_UInt index, bool embolden, bool mono);

inline std::uint32_t Blend(std::uint32_t under, std::uint32_t over, unsigned coverage) {
    if (coverage >= 255) return over;
    std::uint32_t result = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int d = static_cast<int>((under >> shift) & 0xFFu);
        const int s = static_cast<int>((over >> shift) & 0xFFu);
        const int v = d + ((s - d) * static_cast<int>(coverage) + (s >= d ? 127 : -127)) / 255;
        result |= static_cast<std::uint32_t>(v) << shift;
    }
    return result;
}

// Text is mostly drawn in one colour over one background, so the blends of
// the last pair seen are kept per coverage: a compare and a load per pixel.
class BlendMemo {
public:
    std::uint32_t operator()(std::uint32_t under, std::uint32_t over, unsigned coverage) {
        if (coverage >= 255) return over;
        if (under != under_ || over != over_) {
            under_ = under;
            over_ = over;
            known_.fill(0);
        }
        std::uint64_t& word = known_[coverage >> 6];
        const std::uint64_t bit = std::uint64_t{1} << (coverage & 63);
        if ((word & bit) == 0) {
            results_[coverage] = Blend(under, over, coverage);
            word |= bit;
        }
        return results_[coverage];
    }

private:
    std::uint32_t under_ = 0;
    std::uint32_t over_ = 0;
    std::array<std::uint64_t, 4> known_{};
    std::array<std::uint32_t, 256> results_{};
};

// Blends the glyph in `pixel` into the target, its bitmap's top-left at
// (left, top), clipped to the target.
inline void BlitGlyph(Bitmap& target, const Glyph& g, long long left, long long top, std::uint32_t pixel,
                      BlendMemo& blends) {
    const long long width = target.Width();
    const long long height = target.Height();
    if (g.Coverage.empty() || left >= width || top >= height || left + g.Width <= 0 || top + g.Rows <= 0) return;
    if (!g.Ink.empty() && left >= 0 && top >= 0 && left + g.Width <= width && top + g.Rows <= height) {
        std::uint32_t* const origin = target.Row(static_cast<int>(top)) + left;
        const std::ptrdiff_t stride = target.Stride();
        for (const Glyph::InkPixel& ink : g.Ink) {
            std::uint32_t& p = origin[ink.Y * stride + ink.X];
            p = blends(p, pixel, ink.Coverage);
        }
        return;
    }
    const int x0 = static_cast<int>(std::max(0LL, -left));
    const int x1 = static_cast<int>(std::min<long long>(g.Width, width - left));
    const int y0 = static_cast<int>(std::max(0LL, -top));
    const int y1 = static_cast<int>(std::min<long long>(g.Rows, height - top));
    for (int gy = y0; gy < y1; ++gy) {
        std::uint32_t* out = target.Row(static_cast<int>(top + gy));
        const std::uint8_t* in = g.Coverage.data() + static_cast<std::size_t>(gy) * static_cast<std::size_t>(g.Width);
        for (int gx = x0; gx < x1; ++gx) {
            if (in[gx] == 0) continue;
            std::uint32_t& p = out[left + gx];
            p = blends(p, pixel, in[gx]);
        }
    }
}

}  // namespace tavones
