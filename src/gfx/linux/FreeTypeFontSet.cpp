#include "gfx/linux/FreeTypeFontSet.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/FontError.h"
#include "gfx/FontPixels.h"
#include "gfx/Utf8.h"
#include "gfx/linux/ComplexScripts.h"
#include "gfx/linux/FreeTypeGlyph.h"
#include "gfx/linux/TextShaper.h"

namespace tavones {
namespace {

struct Metrics {
    int Ascent = 0;
    int Descent = 0;
};

int Ceil26Dot6(FT_Pos value) { return static_cast<int>((value + 63) >> 6); }

// Every text drawn is checked, nearly all of it short and ASCII: a few
// loads of eight or four bytes (overlapping at the end) rather than a loop
// over the bytes.
bool IsAscii(std::string_view text) {
    const char* p = text.data();
    const std::size_t n = text.size();
    if (n >= 8) {
        std::uint64_t any = 0, word = 0;
        for (std::size_t i = 0; i + 8 <= n; i += 8) {
            std::memcpy(&word, p + i, 8);
            any |= word;
        }
        std::memcpy(&word, p + n - 8, 8);
        return ((any | word) & 0x8080808080808080u) == 0;
    }
    if (n >= 4) {
        std::uint32_t head = 0, tail = 0;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + n - 4, 4);
        return ((head | tail) & 0x80808080u) == 0;
    }
    unsigned any = 0;
    for (std::size_t i = 0; i < n; ++i) any |= static_cast<unsigned char>(p[i]);
    return any < 0x80;
}

// The panel's columns were laid out for a sans face whose digits are about
// 6 pixels wide at 8 points, so three digits fit a 20-pixel column with a
// gap: Liberation Sans is metric-compatible with that face. Without it,
// whatever sans-serif face fontconfig prefers.
constexpr const char* PanelFamilies = "Liberation Sans,sans-serif";

// The file of the best fontconfig match for the panel's face.
std::string FindFontFile(FcConfig* config, bool bold) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(PanelFamilies));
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
                        "sans-serif font (install fonts-liberation2)");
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
    bool AsciiComplete[2] = {false, false};  // the face has every printable ASCII character
    // Text the faces cannot draw glyph by glyph; made on first need.
    std::unique_ptr<TextShaper> Shaper;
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
        Library = OpenFreeTypeLibrary();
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
        for (int i = 0; i < 2; ++i) {
            AsciiComplete[i] = true;
            for (char32_t cp = 0x20; cp < 0x7F; ++cp)
                AsciiComplete[i] = AsciiComplete[i] && FT_Get_Char_Index(Faces[i], cp) != 0;
        }
    }

    // Whether the face draws the text glyph by glyph, as it always has;
    // otherwise the shaper lays it out.
    bool Plain(FontStyle style, int pixels, std::string_view utf8) {
        return (AsciiComplete[Index(style)] && IsAscii(utf8)) || EveryGlyphPlain(style, pixels, utf8);
    }

    // Out of line: inlined into the drawing loop's function, it took
    // registers the loop needs.
    [[gnu::noinline]] bool EveryGlyphPlain(FontStyle style, int pixels, std::string_view utf8) {
        for (std::size_t pos = 0; pos < utf8.size();) {
            if (!GetGlyph(style, pixels, DecodeUtf8(utf8, pos)).Plain) return false;
        }
        return true;
    }

    // In a function of its own: this is the loop every frame's numbers take,
    // and with the shaped path's code around it the compiler kept less of it
    // in registers.
    [[gnu::noinline]] void DrawGlyphs(Bitmap& target, int x, int y, FontStyle style, int pixels, std::uint32_t pixel,
                                      std::string_view utf8) {
        const long long baseline = static_cast<long long>(y) + GetMetrics(style, pixels).Ascent;
        long long pen = x;
        const long long width = target.Width();
        for (std::size_t pos = 0; pos < utf8.size() && pen < width + pixels;) {
            const Glyph& g = GetGlyph(style, pixels, DecodeUtf8(utf8, pos));
            BlitGlyph(target, g, pen + g.Left, baseline - g.Top, pixel, Blends);
            pen += g.Advance;
        }
    }

    TextShaper& Shaped() {
        if (Shaper == nullptr) Shaper = std::make_unique<TextShaper>(Files[0], Files[1], Mode == Rendering::Mono);
        return *Shaper;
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
        if (cp < 0x20 || cp == 0x7F) return g;
        const FT_UInt index = NeedsShaping(cp) ? 0 : FT_Get_Char_Index(Faces[face], cp);
        if (index == 0) {
            g.Plain = false;
            return g;
        }
        if (!Select(face, pixels)) return g;
        return RasteriseGlyph(Faces[face], index, Synthetic[face], Mode == Rendering::Mono);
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
std::size_t FreeTypeFontSet::CachedGlyphCount() const {
    return impl_->Glyphs.size() + (impl_->Shaper != nullptr ? impl_->Shaper->CachedGlyphCount() : 0);
}

int FreeTypeFontSet::PixelSize(int size) { return FontPixels(size); }

int FreeTypeFontSet::TextWidth(FontStyle style, int size, std::string_view utf8) {
    const int pixels = PixelSize(size);
    long long width = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Glyph& g = impl_->GetGlyph(style, pixels, DecodeUtf8(utf8, pos));
        if (!g.Plain) return impl_->Shaped().Width(style, pixels, utf8);
        width += g.Advance;
    }
    return static_cast<int>(std::min<long long>(width, 1 << 30));
}

int FreeTypeFontSet::TextHeight(FontStyle style, int size) {
    const auto& m = impl_->GetMetrics(style, PixelSize(size));
    return m.Ascent + m.Descent;
}

Rect FreeTypeFontSet::InkBox(FontStyle style, int size, std::string_view utf8) {
    const int pixels = PixelSize(size);
    if (!impl_->Plain(style, pixels, utf8))
        return impl_->Shaped().InkBox(style, pixels, impl_->GetMetrics(style, pixels).Ascent, utf8);
    return InkFrom(style, pixels, utf8, 0, 0);
}

Rect FreeTypeFontSet::DifferenceBox(FontStyle style, int size, std::string_view a, std::string_view b) {
    const int pixels = PixelSize(size);
    const bool plainA = impl_->Plain(style, pixels, a);
    const bool plainB = impl_->Plain(style, pixels, b);
    if (!plainA && !plainB)
        return impl_->Shaped().DifferenceBox(style, pixels, impl_->GetMetrics(style, pixels).Ascent, a, b);
    // Drawn by different paths, the two share no glyphs to leave out.
    if (plainA != plainB) return Union(InkBox(style, size, a), InkBox(style, size, b));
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
    if (impl_->Plain(style, pixels, utf8)) {
        impl_->DrawGlyphs(target, x, y, style, pixels, pixel, utf8);
    } else {
        impl_->Shaped().Draw(target, x, static_cast<long long>(y) + impl_->GetMetrics(style, pixels).Ascent, style,
                             pixels, pixel, utf8);
    }
}

}  // namespace tavones
