#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/Bitmap.h"
#include "gfx/Color.h"
#include "gfx/Rect.h"

namespace tavones {

class TextRenderer;

// Draws into a bitmap with the bitmap's own surface state (brush, pen, font;
// see CanvasState), the way the rendering code expects a toolkit canvas to:
// changes to the state stay with the bitmap after the canvas is gone, so a
// canvas is a cheap view made where it is needed.
//
// Every operation is clipped to the target: any coordinates are accepted
// (INT_MIN and INT_MAX included) and nothing outside the bitmap is written.
// A colour that paints nothing (clNone) makes the operation draw nothing.
// Without a text renderer, text is neither drawn nor measured (width and
// height 0).
class Canvas {
public:
    explicit Canvas(Bitmap& target, TextRenderer* text = nullptr) : target_(target), text_(text) {}

    Bitmap& Target() { return target_; }
    CanvasState& State() { return target_.State(); }
    TextRenderer* Text() const { return text_; }

    void SetBrushColor(TColor color) { State().BrushColor = color; }
    void SetPenColor(TColor color) { State().PenColor = color; }
    void SetPenWidth(int width) { State().PenWidth = width; }
    void SetFontStyle(FontStyle style) { State().FontStyle = style; }
    void SetFontSize(int points) { State().FontSize = points; }
    void SetFontColor(TColor color) { State().FontColor = color; }

    // Fills the rectangle with the brush colour.
    void FillRect(const Rect& rect);

    // Copies `sourceRect` of `source` onto `dest`, stretched to the
    // destination's size by nearest pixel when the sizes differ. Destination
    // pixels whose source pixel lies outside `source` are left alone; empty
    // rectangles copy nothing. Source and target may be the same bitmap.
    void CopyRect(const Rect& dest, const Bitmap& source, const Rect& sourceRect);

    // Copies `sourceRect` of `source` unscaled with its top-left at (x, y);
    // the overflow-free form of a same-size CopyRect.
    void CopyAt(int x, int y, const Bitmap& source, const Rect& sourceRect);

    // Copies all of `source` to (x, y) unscaled; when the source is marked
    // transparent, its pixels of the colour of its bottom-left pixel are left
    // out.
    void Draw(int x, int y, const Bitmap& source);

    // Lines in the pen colour and width. A line of width 1 covers its start
    // but not its end point, so a polyline draws every joint once; wider
    // lines are the set of pixels whose centres lie within half the width of
    // the segment (round ends), so the end points are covered too.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Line(int x0, int y0, int x1, int y1);

    // Writes the text in the font with its line box's top-left at (x, y),
    // first filling the box (text width by text height) with the brush
    // colour unless the brush is clNone.
    void TextOut(int x, int y, std::string_view utf8);
    int TextWidth(std::string_view utf8);
    int TextHeight(std::string_view utf8);

private:
    void ThinLine(long long x0, long long y0, long long x1, long long y1, std::uint32_t pixel);
    void WideLine(int x0, int y0, int x1, int y1, int width, std::uint32_t pixel);

    Bitmap& target_;
    TextRenderer* text_;
};

}  // namespace tavones
