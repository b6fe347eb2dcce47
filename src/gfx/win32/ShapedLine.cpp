#include "gfx/win32/ShapedLine.h"

#include "gfx/win32/FallbackFaces.h"

namespace tavones {
namespace {

// A mark (an accent, an Arabic vowel sign) is shaped with the character
// before it, whatever face has it.
bool IsMark(wchar_t character) {
    WORD type = 0;
    return ::GetStringTypeW(CT_CTYPE3, &character, 1, &type) != 0 && (type & C3_NONSPACING) != 0;
}

bool IsSurrogate(wchar_t character) { return character >= 0xD800 && character <= 0xDFFF; }

}  // namespace

ShapedLine::ShapedLine(HDC dc, std::wstring_view text, const FontOfFace& fontOf, FallbackFaces& fallback) {
    const int length = static_cast<int>(text.size());
    if (length == 0 || text.size() > 1u << 20) return;
    own_ = &fontOf(nullptr);
    ::SelectObject(dc, own_->Font);

    // The face of each character: the line's own where it has it.
    std::vector<WORD> ownGlyphs(text.size());
    if (::GetGlyphIndicesW(dc, text.data(), length, ownGlyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) return;
    std::vector<const std::wstring*> faces(text.size(), nullptr);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool follows = i > 0 && (IsMark(text[i]) || (IsSurrogate(text[i]) && IsSurrogate(text[i - 1])));
        if (follows) {
            faces[i] = faces[i - 1];
        } else if (ownGlyphs[i] == 0xFFFF && !IsSurrogate(text[i])) {
            faces[i] = fallback.FaceFor(dc, text[i]);
            ::SelectObject(dc, own_->Font);
        }
    }

    // Runs of one script and direction.
    std::vector<SCRIPT_ITEM> items(text.size() + 1);
    int itemCount = 0;
    SCRIPT_CONTROL control{};
    SCRIPT_STATE state{};
    if (FAILED(::ScriptItemize(text.data(), length, length + 1, &control, &state, items.data(), &itemCount))) return;

    // Each run split where the face changes, shaped and placed.
    std::vector<Run> logical;
    std::vector<BYTE> levels;
    for (int item = 0; item < itemCount; ++item) {
        const int end = items[static_cast<std::size_t>(item) + 1].iCharPos;
        for (int start = items[static_cast<std::size_t>(item)].iCharPos; start < end;) {
            const std::wstring* face = faces[static_cast<std::size_t>(start)];
            int stop = start + 1;
            while (stop < end && faces[static_cast<std::size_t>(stop)] == face) ++stop;
            Run run;
            run.Font = &fontOf(face);
            run.Analysis = items[static_cast<std::size_t>(item)].a;
            if (!Shape(dc, run, text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(stop - start))))
                return;
            width_ += run.Width;
            levels.push_back(static_cast<BYTE>(run.Analysis.s.uBidiLevel));
            logical.push_back(std::move(run));
            start = stop;
        }
    }
    ::SelectObject(dc, own_->Font);

    std::vector<int> visualToLogical(logical.size());
    if (FAILED(::ScriptLayout(static_cast<int>(logical.size()), levels.data(), visualToLogical.data(), nullptr)))
        return;
    for (const int index : visualToLogical) runs_.push_back(std::move(logical[static_cast<std::size_t>(index)]));
    ok_ = true;
}

bool ShapedLine::Shape(HDC dc, Run& run, std::wstring_view characters) {
    ::SelectObject(dc, run.Font->Font);
    const int length = static_cast<int>(characters.size());
    std::vector<WORD> clusters(characters.size());
    std::vector<SCRIPT_VISATTR> attributes;
    int glyphCount = 0;
    for (int room = length * 3 / 2 + 16;; room *= 2) {
        run.Glyphs.resize(static_cast<std::size_t>(room));
        attributes.resize(static_cast<std::size_t>(room));
        HRESULT result = ::ScriptShape(dc, &run.Font->Cache, characters.data(), length, room, &run.Analysis,
                                       run.Glyphs.data(), clusters.data(), attributes.data(), &glyphCount);
        if (result == USP_E_SCRIPT_NOT_IN_FONT) {
            // No face has the script: its characters as the face shows
            // missing ones.
            run.Analysis.eScript = SCRIPT_UNDEFINED;
            result = ::ScriptShape(dc, &run.Font->Cache, characters.data(), length, room, &run.Analysis,
                                   run.Glyphs.data(), clusters.data(), attributes.data(), &glyphCount);
        }
        if (result == E_OUTOFMEMORY && room < (1 << 22)) continue;
        if (FAILED(result)) return false;
        break;
    }
    run.Glyphs.resize(static_cast<std::size_t>(glyphCount));
    run.Advances.resize(run.Glyphs.size());
    run.Offsets.resize(run.Glyphs.size());
    ABC abc{};
    if (glyphCount > 0 && FAILED(::ScriptPlace(dc, &run.Font->Cache, run.Glyphs.data(), glyphCount, attributes.data(),
                                               &run.Analysis, run.Advances.data(), run.Offsets.data(), &abc)))
        return false;
    for (const int advance : run.Advances) run.Width += advance;
    return true;
}

void ShapedLine::Draw(HDC dc, int x, int y) const {
    for (const Run& run : runs_) {
        if (!run.Glyphs.empty()) {
            ::SelectObject(dc, run.Font->Font);
            // Every face on the line's baseline.
            const int top = y + own_->Ascent - run.Font->Ascent;
            ::ScriptTextOut(dc, &run.Font->Cache, x, top, 0, nullptr, &run.Analysis, nullptr, 0, run.Glyphs.data(),
                            static_cast<int>(run.Glyphs.size()), run.Advances.data(), nullptr, run.Offsets.data());
        }
        x += run.Width;
    }
    if (own_ != nullptr) ::SelectObject(dc, own_->Font);
}

}  // namespace tavones
