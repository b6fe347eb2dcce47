#include "gfx/linux/TextShaper.h"

#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <climits>
#include <string>
#include <unordered_map>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/FontError.h"
#include "gfx/Utf8.h"
#include "gfx/linux/BidiOrder.h"
#include "gfx/linux/FallbackFaces.h"
#include "gfx/linux/FreeTypeGlyph.h"

namespace tavones {
namespace {

struct Face {
    FT_Face Ft = nullptr;
    hb_font_t* Hb = nullptr;
    int Pixels = 0;     // the size selected last
    bool Bold = false;  // a real bold face: never emboldened
};

// A glyph placed on the line.
struct PlacedGlyph {
    std::uint32_t Slot = 0;   // face * 2, plus 1 when emboldened
    std::uint32_t Index = 0;  // the glyph in its face
    long long X = 0;          // the glyph's origin, pixels right of the line's left end
    int Y = 0;                // pixels below the baseline

    friend bool operator==(const PlacedGlyph&, const PlacedGlyph&) = default;
};

struct Line {
    std::vector<PlacedGlyph> Glyphs;  // in drawing order, left to right
    int Width = 0;
};

// A glyph as HarfBuzz placed it in its run, in 26.6 pixels.
struct ShapedGlyph {
    std::uint32_t Slot = 0;
    std::uint32_t Index = 0;
    long long Advance = 0;
    long long OffsetX = 0;
    long long OffsetY = 0;
};

struct Run {
    std::size_t First = 0;  // into the shaped glyphs
    std::size_t Count = 0;
    std::uint8_t Level = 0;
};

constexpr std::size_t MaxLines = 512;  // distinct texts kept; more start the store afresh

bool IsScript(hb_script_t script) {
    return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN &&
           script != HB_SCRIPT_INVALID;
}

bool IsMark(hb_unicode_general_category_t category) {
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

// Characters shown as nothing (joiners, direction controls, variation
// selectors): HarfBuzz hides them whatever face they are shaped with.
bool IsInvisible(char32_t cp, hb_unicode_general_category_t category) {
    return category == HB_UNICODE_GENERAL_CATEGORY_FORMAT || cp == 0x034F || (cp >= 0x180B && cp <= 0x180F) ||
           (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xE0100 && cp <= 0xE01EF);
}

long long Round26Dot6(long long value) { return (value + 32) >> 6; }

}  // namespace

struct TextShaper::Impl {
    FT_Library Library = nullptr;
    bool Mono = false;
    std::vector<Face> Faces;
    std::unordered_map<std::string, int> FaceIds;  // file, NUL, index: the face, or -1 when it failed
    int Primary[2] = {-1, -1};
    FallbackFaces Fallbacks;
    std::unordered_map<std::uint64_t, int> CharFaces;  // bold and character: the face, or -1
    std::unordered_map<std::string, Line> Lines;
    std::unordered_map<std::uint64_t, Glyph> Glyphs;
    hb_buffer_t* Buffer = nullptr;
    hb_unicode_funcs_t* Unicode = hb_unicode_funcs_get_default();
    BlendMemo Blends;
    // Scratch for one line, kept to spare the allocations.
    std::u32string Chars;
    std::vector<int> FaceOf;
    std::vector<hb_script_t> Scripts;
    std::vector<ShapedGlyph> Shaped;
    std::vector<Run> Runs;

    Impl(const std::string& regularFile, const std::string& boldFile, bool mono) : Mono(mono) {
        try {
            Library = OpenFreeTypeLibrary();
        } catch (const FontError&) {
            Library = nullptr;
        }
        Buffer = hb_buffer_create();
        Primary[0] = OpenFace({regularFile, 0});
        Primary[1] = OpenFace({boldFile, 0});
    }

    ~Impl() {
        hb_buffer_destroy(Buffer);
        for (Face& face : Faces) {
            hb_font_destroy(face.Hb);
            FT_Done_Face(face.Ft);
        }
        if (Library != nullptr) FT_Done_FreeType(Library);
    }

    int OpenFace(const FaceFile& file) {
        std::string key = file.File;
        key += '\0';
        key += std::to_string(file.Index);
        if (const auto it = FaceIds.find(key); it != FaceIds.end()) return it->second;
        int id = -1;
        FT_Face ft = nullptr;
        if (Library != nullptr && FT_New_Face(Library, file.File.c_str(), file.Index, &ft) == 0) {
            if (FT_IS_SCALABLE(ft)) {
                Face face;
                face.Ft = ft;
                face.Hb = hb_ft_font_create_referenced(ft);
                // Advances as the glyphs are drawn: hinted, whole pixels.
                hb_ft_font_set_load_flags(face.Hb,
                                          FT_LOAD_DEFAULT | (Mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL));
                face.Bold = (ft->style_flags & FT_STYLE_FLAG_BOLD) != 0;
                id = static_cast<int>(Faces.size());
                Faces.push_back(face);
            } else {
                FT_Done_Face(ft);
            }
        }
        FaceIds.emplace(std::move(key), id);
        return id;
    }

    bool Select(Face& face, int pixels) {
        if (face.Pixels == pixels) return true;
        if (FT_Set_Pixel_Sizes(face.Ft, 0, static_cast<FT_UInt>(pixels)) != 0) return false;
        hb_ft_font_changed(face.Hb);
        face.Pixels = pixels;
        return true;
    }

    bool Has(int face, char32_t cp) const { return face >= 0 && FT_Get_Char_Index(Faces[face].Ft, cp) != 0; }

    // The primary face of the weight when it has the character, else the
    // fallback fontconfig prefers.
    int FaceFor(bool bold, char32_t cp) {
        const std::uint64_t key = (std::uint64_t{bold} << 32) | cp;
        if (const auto it = CharFaces.find(key); it != CharFaces.end()) return it->second;
        int face = Primary[bold ? 1 : 0];
        if (!Has(face, cp)) {
            const FaceFile* file = Fallbacks.Find(cp, bold);
            face = file == nullptr ? -1 : OpenFace(*file);
            if (!Has(face, cp)) face = -1;
        }
        CharFaces.emplace(key, face);
        return face;
    }

    std::uint32_t SlotOf(int face, bool bold) const {
        return static_cast<std::uint32_t>(face) * 2 + ((bold && !Faces[face].Bold) ? 1 : 0);
    }

    // The characters to shape and each one's face. A mark stays with the
    // face of what it sits on when that face has it, and an invisible
    // character always does, so neither splits a run (letters joined across
    // it stay joined); controls are dropped, as in the glyph-by-glyph path.
    void Decode(bool bold, std::string_view utf8) {
        Chars.clear();
        FaceOf.clear();
        for (std::size_t pos = 0; pos < utf8.size();) {
            char32_t cp = DecodeUtf8(utf8, pos);
            if (cp < 0x20 || cp == 0x7F) continue;
            const hb_unicode_general_category_t category = hb_unicode_general_category(Unicode, cp);
            const bool invisible = IsInvisible(cp, category);
            int face = -1;
            if (!FaceOf.empty() && (invisible || (IsMark(category) && Has(FaceOf.back(), cp)))) face = FaceOf.back();
            if (face < 0) face = FaceFor(bold, cp);
            if (face < 0 && invisible) face = Primary[bold ? 1 : 0];
            if (face < 0) {
                cp = ReplacementCharacter;
                face = FaceFor(bold, cp);
            }
            if (face < 0) continue;
            Chars.push_back(cp);
            FaceOf.push_back(face);
        }
    }

    // Each character's script, those common to several (digits, spaces,
    // marks) taking the script of the text around them.
    void ResolveScripts() {
        Scripts.assign(Chars.size(), HB_SCRIPT_COMMON);
        hb_script_t last = HB_SCRIPT_INVALID;
        for (std::size_t i = 0; i < Chars.size(); ++i) {
            const hb_script_t script = hb_unicode_script(Unicode, Chars[i]);
            if (IsScript(script)) last = script;
            Scripts[i] = last;
        }
        const auto first = std::find_if(Scripts.begin(), Scripts.end(), IsScript);
        const hb_script_t lead = first == Scripts.end() ? HB_SCRIPT_COMMON : *first;
        for (auto it = Scripts.begin(); it != first; ++it) *it = lead;
    }

    void ShapeRun(std::size_t start, std::size_t end, std::uint8_t level, bool bold, int pixels) {
        Run run;
        run.First = Shaped.size();
        run.Level = level;
        const int faceId = FaceOf[start];
        Face& face = Faces[static_cast<std::size_t>(faceId)];
        if (Select(face, pixels)) {
            hb_buffer_clear_contents(Buffer);
            // The whole line goes in as context, so letters join across the
            // run's ends.
            hb_buffer_add_utf32(Buffer, reinterpret_cast<const std::uint32_t*>(Chars.data()),
                                static_cast<int>(Chars.size()), static_cast<unsigned>(start),
                                static_cast<int>(end - start));
            hb_buffer_set_direction(Buffer, (level & 1) != 0 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
            hb_buffer_set_script(Buffer, Scripts[start]);
            hb_buffer_set_language(Buffer, hb_language_get_default());
            hb_buffer_set_flags(Buffer, static_cast<hb_buffer_flags_t>((start == 0 ? HB_BUFFER_FLAG_BOT : 0) |
                                                                       (end == Chars.size() ? HB_BUFFER_FLAG_EOT : 0)));
            hb_shape(face.Hb, Buffer, nullptr, 0);
            unsigned count = 0;
            const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(Buffer, &count);
            const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(Buffer, &count);
            const std::uint32_t slot = SlotOf(faceId, bold);
            // Emboldening widens each glyph's advance by this much (see
            // FT_GlyphSlot_Embolden), which HarfBuzz does not know of.
            const long long widen =
                (slot & 1) != 0 ? FT_MulFix(face.Ft->units_per_EM, face.Ft->size->metrics.y_scale) / 24 : 0;
            for (unsigned i = 0; i < count; ++i) {
                const long long advance = positions[i].x_advance;
                Shaped.push_back({slot, infos[i].codepoint, advance + (advance != 0 ? widen : 0), positions[i].x_offset,
                                  positions[i].y_offset});
            }
        }
        run.Count = Shaped.size() - run.First;
        Runs.push_back(run);
    }

    Line Layout(FontStyle style, int pixels, std::string_view utf8) {
        const bool bold = style == FontStyle::Bold;
        Decode(bold, utf8);
        ResolveScripts();
        const std::vector<std::uint8_t> levels = BidiLevels(Chars);
        Shaped.clear();
        Runs.clear();
        for (std::size_t start = 0; start < Chars.size();) {
            std::size_t end = start + 1;
            while (end < Chars.size() && FaceOf[end] == FaceOf[start] && levels[end] == levels[start] &&
                   Scripts[end] == Scripts[start])
                ++end;
            ShapeRun(start, end, levels[start], bold, pixels);
            start = end;
        }
        std::vector<std::uint8_t> runLevels(Runs.size());
        std::transform(Runs.begin(), Runs.end(), runLevels.begin(), [](const Run& r) { return r.Level; });
        Line line;
        long long pen = 0;
        for (const std::size_t r : VisualRunOrder(runLevels)) {
            for (std::size_t i = Runs[r].First; i < Runs[r].First + Runs[r].Count; ++i) {
                const ShapedGlyph& s = Shaped[i];
                // Glyph 0 is the face's "missing" box: nothing is drawn for it.
                if (s.Index != 0) {
                    line.Glyphs.push_back(
                        {s.Slot, s.Index, Round26Dot6(pen + s.OffsetX), static_cast<int>(-Round26Dot6(s.OffsetY))});
                }
                pen += s.Advance;
            }
        }
        line.Width = static_cast<int>(std::clamp<long long>(Round26Dot6(pen), 0, 1 << 30));
        return line;
    }

    const Line& Shape(FontStyle style, int pixels, std::string_view utf8) {
        std::string key;
        key.reserve(utf8.size() + 3);
        key += style == FontStyle::Bold ? 'b' : 'r';
        key += static_cast<char>(pixels & 0xFF);
        key += static_cast<char>((pixels >> 8) & 0xFF);
        key += utf8;
        if (const auto it = Lines.find(key); it != Lines.end()) return it->second;
        if (Lines.size() >= MaxLines) Lines.clear();
        return Lines.emplace(std::move(key), Layout(style, pixels, utf8)).first->second;
    }

    const Glyph& GlyphOf(std::uint32_t slot, int pixels, std::uint32_t index) {
        const std::uint64_t key =
            (std::uint64_t{slot} << 40) | (static_cast<std::uint64_t>(pixels) << 24) | (index & 0xFFFFFFu);
        auto it = Glyphs.find(key);
        if (it == Glyphs.end()) {
            Face& face = Faces[slot >> 1];
            Glyph g;
            if (Select(face, pixels)) g = RasteriseGlyph(face.Ft, index, (slot & 1) != 0, Mono);
            it = Glyphs.emplace(key, std::move(g)).first;
        }
        return it->second;
    }

    // The ink of the line's glyphs from `first` on, relative to the line
    // box.
    Rect InkFrom(const std::vector<PlacedGlyph>& glyphs, std::size_t first, int pixels, int ascent) {
        long long left = LLONG_MAX, top = LLONG_MAX, right = LLONG_MIN, bottom = LLONG_MIN;
        for (std::size_t i = first; i < glyphs.size(); ++i) {
            const PlacedGlyph& p = glyphs[i];
            const Glyph& g = GlyphOf(p.Slot, pixels, p.Index);
            if (g.Coverage.empty()) continue;
            left = std::min(left, p.X + g.Left);
            top = std::min(top, static_cast<long long>(ascent) + p.Y - g.Top);
            right = std::max(right, p.X + g.Left + g.Width);
            bottom = std::max(bottom, static_cast<long long>(ascent) + p.Y - g.Top + g.Rows);
        }
        if (left >= right) return {};
        auto fit = [](long long v) { return static_cast<int>(std::clamp<long long>(v, -(1LL << 30), 1LL << 30)); };
        return {fit(left), fit(top), fit(right), fit(bottom)};
    }
};

TextShaper::TextShaper(const std::string& regularFile, const std::string& boldFile, bool mono)
    : impl_(std::make_unique<Impl>(regularFile, boldFile, mono)) {}

TextShaper::~TextShaper() = default;

std::size_t TextShaper::CachedGlyphCount() const { return impl_->Glyphs.size(); }

int TextShaper::Width(FontStyle style, int pixels, std::string_view utf8) {
    return impl_->Shape(style, pixels, utf8).Width;
}

Rect TextShaper::InkBox(FontStyle style, int pixels, int ascent, std::string_view utf8) {
    return impl_->InkFrom(impl_->Shape(style, pixels, utf8).Glyphs, 0, pixels, ascent);
}

Rect TextShaper::DifferenceBox(FontStyle style, int pixels, int ascent, std::string_view a, std::string_view b) {
    // Glyphs are drawn in the line's order, each blended over what is
    // there: where both lines begin with the same glyphs at the same
    // places, only the ink of the rest of each can differ. A copy: shaping
    // the second text may start the store of lines afresh.
    const std::vector<PlacedGlyph> first = impl_->Shape(style, pixels, a).Glyphs;
    const std::vector<PlacedGlyph>& second = impl_->Shape(style, pixels, b).Glyphs;
    const auto same = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    const auto n = static_cast<std::size_t>(same.first - first.begin());
    return Union(impl_->InkFrom(first, n, pixels, ascent), impl_->InkFrom(second, n, pixels, ascent));
}

void TextShaper::Draw(Bitmap& target, long long x, long long baseline, FontStyle style, int pixels, std::uint32_t pixel,
                      std::string_view utf8) {
    for (const PlacedGlyph& p : impl_->Shape(style, pixels, utf8).Glyphs) {
        const Glyph& g = impl_->GlyphOf(p.Slot, pixels, p.Index);
        BlitGlyph(target, g, x + p.X + g.Left, baseline + p.Y - g.Top, pixel, impl_->Blends);
    }
}

}  // namespace tavones
