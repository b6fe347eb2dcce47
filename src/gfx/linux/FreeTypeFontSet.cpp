#include "gfx/linux/FreeTypeFontSet.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include <algorithm>
#include <array>
#include <climits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/FontError.h"
#include "gfx/FontPixels.h"
#include "gfx/Utf8.h"

namespace tavones {
namespace {

struct Glyph {
    int Left = 0;  // from the pen to the bitmap's left edge
    int Top = 0;   // from the baseline up to the bitmap's top edge
    int Width = 0;
    int Rows = 0;
    int Advance = 0;                     // pixels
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

struct Metrics {
    int Ascent = 0;
    int Descent = 0;
};

int Ceil26Dot6(FT_Pos value) { return static_cast<int>((value + 63) >> 6); }

// The file of the best fontconfig match for the default sans-serif face.
std::string FindFontFile(FcConfig* config, bool bold) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    std::string file;
    if (pattern != nullptr) {
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcChar8* path = nullptr;
        if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr) {
            file = reinterpret_cast<const char*>(path);
        }
        if (match != nullptr) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }
    if (file.empty()) {
        throw FontError(std::string("fontconfig found no ") + (bold ? "bold " : "") +
                        "sans-serif font (install fonts-dejavu-core)");
    }
    return file;
}

// The regular and the bold face's files, from one fontconfig configuration.
std::pair<std::string, std::string> FindFontFiles() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) throw FontError("fontconfig could not load its configuration");
    try {
        auto files = std::make_pair(FindFontFile(config, false), FindFontFile(config, true));
        FcConfigDestroy(config);
        return files;
    } catch (...) {
        FcConfigDestroy(config);
        throw;
    }
}

std::uint32_t Blend(std::uint32_t under, std::uint32_t over, unsigned coverage) {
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

}  // namespace

struct FreeTypeFontSet::Impl {
    FT_Library Library = nullptr;
    FT_Face Faces[2] = {nullptr, nullptr};
    bool Synthetic[2] = {false, false};  // embolden outlines: no real bold face
    int SelectedPixels[2] = {0, 0};
    std::string Files[2];
    Rendering Mode = Rendering::Mono;
    std::unordered_map<std::uint64_t, Glyph> Glyphs;
    std::unordered_map<std::uint64_t, Metrics> SizeMetrics;
    std::uint64_t LastMetricsKey = 0;
    const Metrics* LastMetrics = nullptr;
    BlendMemo Blends;
    struct AsciiGlyphs {
        int Pixels = 0;
        std::array<const Glyph*, 128> Glyphs{};
    };
    AsciiGlyphs Ascii[2];

    ~Impl() {
        for (FT_Face face : Faces) {
            if (face != nullptr) FT_Done_Face(face);
        }
        if (Library != nullptr) FT_Done_FreeType(Library);
    }

    void Open(const std::string& regular, const std::string& bold, Rendering mode) {
        Mode = mode;
        if (FT_Init_FreeType(&Library) != 0) throw FontError("FreeType could not start");
        // The classic interpreter hints across as well as up: stems land on
        // whole pixels, which keeps 11-pixel text crisp with grey levels.
        FT_UInt interpreter = TT_INTERPRETER_VERSION_35;
        FT_Property_Set(Library, "truetype", "interpreter-version", &interpreter);
        Files[0] = regular;
        Files[1] = bold;
        for (int i = 0; i < 2; ++i) {
            if (FT_New_Face(Library, Files[i].c_str(), 0, &Faces[i]) != 0) {
                Faces[i] = nullptr;
                throw FontError("FreeType could not open the font " + Files[i]);
            }
            if (!FT_IS_SCALABLE(Faces[i])) throw FontError("the font " + Files[i] + " is not scalable");
        }
        Synthetic[1] = (Faces[1]->style_flags & FT_STYLE_FLAG_BOLD) == 0;
    }

    static int Index(FontStyle style) { return style == FontStyle::Bold ? 1 : 0; }

    bool Select(int face, int pixels) {
        if (SelectedPixels[face] == pixels) return true;
        if (FT_Set_Pixel_Sizes(Faces[face], 0, static_cast<FT_UInt>(pixels)) != 0) return false;
        SelectedPixels[face] = pixels;
        return true;
    }

    const Metrics& GetMetrics(FontStyle style, int pixels) {
        const std::uint64_t key = (std::uint64_t(Index(style)) << 32) | std::uint64_t(pixels);
        // Text comes in runs of one style and size: the last one asked for
        // is kept at hand (the map keeps its elements in place).
        if (LastMetrics != nullptr && key == LastMetricsKey) return *LastMetrics;
        LastMetricsKey = key;
        if (const auto it = SizeMetrics.find(key); it != SizeMetrics.end()) return *(LastMetrics = &it->second);
        Metrics m;
        const int face = Index(style);
        if (Select(face, pixels)) {
            const FT_Size_Metrics& sm = Faces[face]->size->metrics;
            m.Ascent = std::max(0, Ceil26Dot6(sm.ascender));
            m.Descent = std::max(0, Ceil26Dot6(-sm.descender));
        }
        return *(LastMetrics = &SizeMetrics.emplace(key, m).first->second);
    }

    const Glyph& GetGlyph(FontStyle style, int pixels, char32_t cp) {
        const int face = Index(style);
        // Most text is ASCII at one size per face: those glyphs are found
        // by index (the map keeps its elements in place as it grows).
        AsciiGlyphs& ascii = Ascii[face];
        if (ascii.Pixels != pixels) {
            ascii.Pixels = pixels;
            ascii.Glyphs.fill(nullptr);
        }
        if (cp < ascii.Glyphs.size() && ascii.Glyphs[cp] != nullptr) return *ascii.Glyphs[cp];
        const std::uint64_t key = (std::uint64_t(face) << 56) | (std::uint64_t(pixels) << 32) | std::uint64_t(cp);
        auto it = Glyphs.find(key);
        if (it == Glyphs.end()) it = Glyphs.emplace(key, Rasterise(face, pixels, cp)).first;
        if (cp < ascii.Glyphs.size()) ascii.Glyphs[cp] = &it->second;
        return it->second;
    }

    Glyph Rasterise(int face, int pixels, char32_t cp) {
        Glyph g;
        if (cp < 0x20 || cp == 0x7F || !Select(face, pixels)) return g;
        FT_Face f = Faces[face];
        FT_UInt index = FT_Get_Char_Index(f, cp);
        if (index == 0) index = FT_Get_Char_Index(f, ReplacementCharacter);
        if (index == 0) return g;
        const bool mono = Mode == Rendering::Mono;
        const FT_Int32 flags = FT_LOAD_DEFAULT | (mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
        if (FT_Load_Glyph(f, index, flags) != 0) return g;
        if (Synthetic[face]) FT_GlyphSlot_Embolden(f->glyph);
        if (FT_Render_Glyph(f->glyph, mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return g;
        const FT_GlyphSlot slot = f->glyph;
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
                g.Coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(g.Width) +
                           static_cast<std::size_t>(x)] = value;
                if (listsInk && value != 0)
                    g.Ink.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), value});
            }
        }
        return g;
    }
};

FreeTypeFontSet::FreeTypeFontSet(Rendering rendering) : impl_(std::make_unique<Impl>()) {
    const auto [regular, bold] = FindFontFiles();
    impl_->Open(regular, bold, rendering);
}

FreeTypeFontSet::FreeTypeFontSet(const std::string& regularFile, const std::string& boldFile, Rendering rendering)
    : impl_(std::make_unique<Impl>()) {
    impl_->Open(regularFile, boldFile, rendering);
}

FreeTypeFontSet::~FreeTypeFontSet() = default;

const std::string& FreeTypeFontSet::RegularFile() const { return impl_->Files[0]; }
const std::string& FreeTypeFontSet::BoldFile() const { return impl_->Files[1]; }
std::size_t FreeTypeFontSet::CachedGlyphCount() const { return impl_->Glyphs.size(); }

int FreeTypeFontSet::PixelSize(int size) { return FontPixels(size); }

int FreeTypeFontSet::TextWidth(FontStyle style, int size, std::string_view utf8) {
    const int pixels = PixelSize(size);
    long long width = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        width += impl_->GetGlyph(style, pixels, DecodeUtf8(utf8, pos)).Advance;
    }
    return static_cast<int>(std::min<long long>(width, 1 << 30));
}

int FreeTypeFontSet::TextHeight(FontStyle style, int size) {
    const auto& m = impl_->GetMetrics(style, PixelSize(size));
    return m.Ascent + m.Descent;
}

Rect FreeTypeFontSet::InkBox(FontStyle style, int size, std::string_view utf8) {
    return InkFrom(style, PixelSize(size), utf8, 0, 0);
}

Rect FreeTypeFontSet::DifferenceBox(FontStyle style, int size, std::string_view a, std::string_view b) {
    const int pixels = PixelSize(size);
    std::size_t pa = 0, pb = 0;
    long long pen = 0;
    while (pa < a.size() && pb < b.size()) {
        std::size_t na = pa, nb = pb;
        const char32_t ca = DecodeUtf8(a, na);
        if (ca != DecodeUtf8(b, nb)) break;
        pen += impl_->GetGlyph(style, pixels, ca).Advance;
        pa = na;
        pb = nb;
    }
    return Union(InkFrom(style, pixels, a, pa, pen), InkFrom(style, pixels, b, pb, pen));
}

Rect FreeTypeFontSet::InkFrom(FontStyle style, int pixels, std::string_view utf8, std::size_t pos, long long pen) {
    const long long baseline = impl_->GetMetrics(style, pixels).Ascent;
    long long left = LLONG_MAX, top = LLONG_MAX, right = LLONG_MIN, bottom = LLONG_MIN;
    while (pos < utf8.size()) {
        const Glyph& g = impl_->GetGlyph(style, pixels, DecodeUtf8(utf8, pos));
        if (!g.Coverage.empty()) {
            left = std::min(left, pen + g.Left);
            top = std::min(top, baseline - g.Top);
            right = std::max(right, pen + g.Left + g.Width);
            bottom = std::max(bottom, baseline - g.Top + g.Rows);
        }
        pen += g.Advance;
    }
    if (left >= right) return {};
    auto fit = [](long long v) { return static_cast<int>(std::clamp<long long>(v, -(1LL << 30), 1LL << 30)); };
    return {fit(left), fit(top), fit(right), fit(bottom)};
}

void FreeTypeFontSet::DrawText(Bitmap& target, int x, int y, FontStyle style, int size, std::uint32_t pixel,
                               std::string_view utf8) {
    const int pixels = PixelSize(size);
    const long long baseline = static_cast<long long>(y) + impl_->GetMetrics(style, pixels).Ascent;
    long long pen = x;
    const long long width = target.Width();
    const long long height = target.Height();
    for (std::size_t pos = 0; pos < utf8.size() && pen < width + pixels;) {
        const Glyph& g = impl_->GetGlyph(style, pixels, DecodeUtf8(utf8, pos));
        const long long left = pen + g.Left;
        const long long top = baseline - g.Top;
        pen += g.Advance;
        if (g.Coverage.empty() || left >= width || top >= height || left + g.Width <= 0 || top + g.Rows <= 0) continue;
        if (!g.Ink.empty() && left >= 0 && top >= 0 && left + g.Width <= width && top + g.Rows <= height) {
            BlendMemo& blends = impl_->Blends;
            for (const Glyph::InkPixel& ink : g.Ink) {
                std::uint32_t& p = target.Row(static_cast<int>(top) + ink.Y)[left + ink.X];
                p = blends(p, pixel, ink.Coverage);
            }
            continue;
        }
        const int x0 = static_cast<int>(std::max(0LL, -left));
        const int x1 = static_cast<int>(std::min<long long>(g.Width, width - left));
        const int y0 = static_cast<int>(std::max(0LL, -top));
        const int y1 = static_cast<int>(std::min<long long>(g.Rows, height - top));
        for (int gy = y0; gy < y1; ++gy) {
            std::uint32_t* out = target.Row(static_cast<int>(top + gy));
            const std::uint8_t* in =
                g.Coverage.data() + static_cast<std::size_t>(gy) * static_cast<std::size_t>(g.Width);
            for (int gx = x0; gx < x1; ++gx) {
                if (in[gx] == 0) continue;
                std::uint32_t& p = out[left + gx];
                p = impl_->Blends(p, pixel, in[gx]);
            }
        }
    }
}

}  // namespace tavones
