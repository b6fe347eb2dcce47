#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gfx/FontSource.h"
#include "gfx/TextRenderer.h"

namespace tavones {

// Text through GDI in the system's sans face (Arial) and its bold weight,
// at the pixel sizes the Linux build uses: points at 96 dots per inch (8
// points: 11 pixels, 14 points: 19 pixels) as the em height. Text in
// another script, or with characters the face lacks, goes through
// Uniscribe (shaped, in its direction, the missing characters in an
// installed face that has them); the rest GDI draws glyph by glyph. Glyphs
// are drawn with grey anti-aliasing into an off-screen DIB and blended over
// the target; each drawn text is kept (up to a bound), so a steady frame
// rasterises nothing new. Construction throws FontError when GDI cannot
// make a font. Not thread-safe: one set per thread that draws.
class GdiFontSet final : public TextRenderer {
public:
    GdiFontSet();
    ~GdiFontSet() override;
    GdiFontSet(const GdiFontSet&) = delete;
    GdiFontSet& operator=(const GdiFontSet&) = delete;

    int TextWidth(FontStyle style, int size, std::string_view utf8) override;
    int TextHeight(FontStyle style, int size) override;
    void DrawText(Bitmap& target, int x, int y, FontStyle style, int size, std::uint32_t pixel,
                  std::string_view utf8) override;

    // The face GDI gives for it, for messages and tests.
    const std::string& FaceName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The Windows build's FontSource.
class GdiFontSource final : public FontSource {
public:
    std::unique_ptr<TextRenderer> OpenFonts() override { return std::make_unique<GdiFontSet>(); }
};

// The face of the system's dialogs (the message font's), else
// "MS Shell Dlg 2".
std::wstring DialogFaceName();

}  // namespace tavones
