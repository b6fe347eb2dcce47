#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gfx/TextRenderer.h"

namespace tavones {

// Text through FreeType with the system's default sans-serif face and its
// bold face, both found through fontconfig (DejaVu Sans on a Debian system
// with fonts-dejavu-core). Sizes in points map to pixels at 96 dots per inch
// (8 points: 11 pixels, 14 points: 19 pixels). Glyphs are fully hinted and
// rendered with grey levels blended over what is below (the default: crisp
// stems, smooth curves at 11 pixels) or in one bit (mono); each glyph is
// rasterised once per face and size and kept. Control characters are
// skipped. Without a real bold face, bold outlines are emboldened.
//
// That is the fast path, taken by text the face draws glyph by glyph
// (every number and label the panel shows). Text with a character the face
// lacks or a script that needs shaping goes to a TextShaper instead:
// characters from the faces fontconfig prefers for them, runs shaped and
// put in bidi order; a character no installed face has is drawn as U+FFFD.
//
// Construction throws FontError when fontconfig finds no face or FreeType
// cannot open it. Not thread-safe: one set per thread that draws.
class FreeTypeFontSet : public TextRenderer {
public:
    enum class Rendering { Mono, Grey };

    explicit FreeTypeFontSet(Rendering rendering = Rendering::Grey);
    // Opens the given font files instead of asking fontconfig.
    FreeTypeFontSet(const std::string& regularFile, const std::string& boldFile, Rendering rendering = Rendering::Grey);
    ~FreeTypeFontSet() override;
    FreeTypeFontSet(const FreeTypeFontSet&) = delete;
    FreeTypeFontSet& operator=(const FreeTypeFontSet&) = delete;

    int TextWidth(FontStyle style, int size, std::string_view utf8) override;
    int TextHeight(FontStyle style, int size) override;
    void DrawText(Bitmap& target, int x, int y, FontStyle style, int size, std::uint32_t pixel,
                  std::string_view utf8) override;
    Rect InkBox(FontStyle style, int size, std::string_view utf8) override;
    // Glyphs both texts begin with sit at the same pens and draw alike: only
    // the ink of the rest of each can differ.
    Rect DifferenceBox(FontStyle style, int size, std::string_view a, std::string_view b) override;

    // The files in use, for messages.
    const std::string& RegularFile() const;
    const std::string& BoldFile() const;
    // Glyphs rasterised so far (a steady frame adds none).
    std::size_t CachedGlyphCount() const;

    // Pixel height of the em square for a font size (see TextRenderer).
    static int PixelSize(int size);

private:
    // The ink of the glyphs from byte `pos` of the text on, the first at pen
    // position `pen`.
    Rect InkFrom(FontStyle style, int pixels, std::string_view utf8, std::size_t pos, long long pen);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tavones
