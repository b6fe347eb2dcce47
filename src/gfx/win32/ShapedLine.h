#pragma once

#include <windows.h>
// after windows.h, which it needs
#include <usp10.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavones {

class FallbackFaces;

// A font a shaped line draws with: the GDI font, Uniscribe's cache for it
// (its owner keeps both across lines and frees them) and its ascent.
struct ShapingFont {
    HFONT Font = nullptr;
    SCRIPT_CACHE Cache = nullptr;
    int Ascent = 0;
};

// The font of a face at the line's style and size; null for the line's
// own face.
using FontOfFace = std::function<ShapingFont&(const std::wstring* face)>;

// One line of text through Uniscribe: split into runs of one script and
// direction, each shaped (Arabic joined, marks placed) in the line's face,
// or where that face lacks a character in a face that has it, and put in
// visual order (right-to-left runs reversed).
class ShapedLine {
public:
    // False from Ok() when Uniscribe could not take the text.
    ShapedLine(HDC dc, std::wstring_view text, const FontOfFace& fontOf, FallbackFaces& fallback);

    bool Ok() const { return ok_; }
    int Width() const { return width_; }
    // Draws the glyphs into `dc` (text colour and mode as set there), the
    // top of the line's own face's line box at `y`; leaves the line's own
    // face selected.
    void Draw(HDC dc, int x, int y) const;

private:
    struct Run {
        ShapingFont* Font = nullptr;
        SCRIPT_ANALYSIS Analysis{};
        std::vector<WORD> Glyphs;
        std::vector<int> Advances;
        std::vector<GOFFSET> Offsets;
        int Width = 0;
    };
    bool Shape(HDC dc, Run& run, std::wstring_view characters);

    std::vector<Run> runs_;  // in visual order, left to right
    ShapingFont* own_ = nullptr;
    int width_ = 0;
    bool ok_ = false;
};

}  // namespace tavones
