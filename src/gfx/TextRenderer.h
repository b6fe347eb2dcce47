#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/FontStyle.h"
#include "gfx/Rect.h"

namespace tavones {

class Bitmap;

// Writes and measures text for a canvas. Sizes are in points at 96 dots per
// inch (a negative size is a pixel height). Text is UTF-8; bytes that do not
// decode stand for U+FFFD. Implementations keep what they rasterise, so
// drawing the same texts again costs no new glyphs.
class TextRenderer {
public:
    virtual ~TextRenderer() = default;

    // Advance width of the text in pixels.
    virtual int TextWidth(FontStyle style, int size, std::string_view utf8) = 0;
    // Line height in pixels (ascent plus descent), the same for every text.
    virtual int TextHeight(FontStyle style, int size) = 0;
    // Blends the glyphs in `pixel` (0xFFRRGGBB) into the target over what is
    // there, the top-left of the text's line box at (x, y). Clipped to the
    // target.
    virtual void DrawText(Bitmap& target, int x, int y, FontStyle style, int size, std::uint32_t pixel,
                          std::string_view utf8) = 0;
    // The pixels DrawText at (0, 0) may change (empty when none), relative
    // to the line box's top-left; glyphs may reach past the line box. This
    // default assumes they stay within a line height of it on every side.
    virtual Rect InkBox(FontStyle style, int size, std::string_view utf8) {
        const int h = TextHeight(style, size);
        return {-h, -h, TextWidth(style, size, utf8) + h, 2 * h};
    }
    // The pixels where DrawText of `a` and of `b` at the same place may
    // differ, relative to the line box (empty when nowhere): a number that
    // counts down by one changes its last digit only. This default takes
    // both texts' ink boxes.
    virtual Rect DifferenceBox(FontStyle style, int size, std::string_view a, std::string_view b) {
        return Union(InkBox(style, size, a), InkBox(style, size, b));
    }
};

}  // namespace tavones
