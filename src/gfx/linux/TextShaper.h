#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gfx/FontStyle.h"
#include "gfx/Rect.h"

namespace tavones {

class Bitmap;

// Text that the primary faces cannot draw glyph by glyph: characters they
// lack, drawn from the faces fontconfig prefers for them (a regular face
// emboldened for bold text when it has no bold), and scripts that need
// shaping. Each line is split into runs of one face, script and direction,
// each run shaped with HarfBuzz (Arabic letters joined, marks placed), and
// the runs put in the order the bidi algorithm gives (FriBidi), so a
// right-to-left name reads as the settings dialog shows it. A character no
// installed face has is drawn as U+FFFD. Width, ink and drawing come from
// one layout, kept per text, style and size; glyph bitmaps are kept per
// face, size and glyph. Not thread-safe.
class TextShaper {
public:
    // The primary faces' files, opened again here: their sizes are selected
    // independently of the glyph-by-glyph path's. A face that cannot be
    // opened draws nothing.
    TextShaper(const std::string& regularFile, const std::string& boldFile, bool mono);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    // As TextRenderer's, for a pixel size; the line box's baseline is
    // `ascent` below its top.
    int Width(FontStyle style, int pixels, std::string_view utf8);
    Rect InkBox(FontStyle style, int pixels, int ascent, std::string_view utf8);
    Rect DifferenceBox(FontStyle style, int pixels, int ascent, std::string_view a, std::string_view b);
    // The line's left end at x, its baseline at `baseline`.
    void Draw(Bitmap& target, long long x, long long baseline, FontStyle style, int pixels, std::uint32_t pixel,
              std::string_view utf8);

    std::size_t CachedGlyphCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tavones
