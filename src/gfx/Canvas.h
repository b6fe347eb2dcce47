#pragma once

#include <climits>
#include <cstdint>
#include <string_view>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Color.h"
#include "gfx/DrawOp.h"
#include "gfx/Rect.h"

namespace tavones {

class TextRenderer;

// Draws into a bitmap with the bitmap's own surface state (brush, pen, font;
// see CanvasState), the way the rendering code expects a toolkit canvas to:
// changes to the state stay with the bitmap after the canvas is gone, so a
// canvas is a cheap view made where it is needed.
//
// Every operation is clipped to the target, and to the canvas's clip
// rectangle when one is set: any coordinates are accepted (INT_MIN and
// INT_MAX included) and nothing outside the bitmap is written. A pixel
// inside the clip gets the value it would get without one.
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

    // Limits the drawing to `clip` (an empty one draws nothing) until it is
    // changed; ClearClip: the whole bitmap again.
    void SetClip(const Rect& clip);
    void ClearClip();

    // With a list, the drawing operations below append what they would draw
    // to it (with the box of pixels each may change) instead of drawing;
    // state changes and measuring work as usual. Null: they draw again. A
    // recorded copy whose source is the target itself reads the target as it
    // is when replayed.
    void RecordInto(std::vector<DrawOp>* ops) { ops_ = ops; }
    // Draws a recorded operation within the clip: inside it, the pixels the
    // recorded call would have drawn.
    void Replay(const DrawOp& op);
    // The part of `op`'s box whose every pixel replaying it sets to values
    // that do not depend on what was there (empty when none): all of a fill
    // and of a plain copy from within its source other than this canvas's
    // target, a text's background box. Drawing before it is hidden there.
    Rect OpaqueBox(const DrawOp& op);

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
    // colour unless the brush is clNone; nothing of it at or right of
    // `clipRight` (a column's text ends where the next column begins).
    void TextOut(int x, int y, std::string_view utf8, int clipRight = INT_MAX);
    int TextWidth(std::string_view utf8);
    int TextHeight(std::string_view utf8);

private:
    void Record(DrawOp op, long long left, long long top, long long right, long long bottom);
    void DrawLine(int x0, int y0, int x1, int y1, int width, std::uint32_t pixel);
    void ThinLine(long long x0, long long y0, long long x1, long long y1, std::uint32_t pixel);
    void WideLine(int x0, int y0, int x1, int y1, int width, std::uint32_t pixel);
    void DrawTextOp(int x, int y, std::string_view utf8, const DrawOp& op);
    // The clip within the target as it is now.
    Rect Bounds() const;

    Bitmap& target_;
    TextRenderer* text_;
    Rect clip_;
    bool clipped_ = false;
    std::vector<DrawOp>* ops_ = nullptr;
};

}  // namespace tavones
