#pragma once

#include "gfx/Color.h"
#include "gfx/FontStyle.h"

namespace tavones {

// The drawing state a bitmap's surface keeps between uses, as a toolkit
// canvas does: the brush fills rectangles and text backgrounds, the pen draws
// lines from its current position, the font writes text. Colours are TColor
// values (system colours and clNone allowed; clNone draws nothing). The
// defaults are those of a fresh canvas: white brush, black pen of width 1,
// regular 8-point black text.
struct CanvasState {
    TColor BrushColor = clWhite;
    TColor PenColor = clBlack;
    int PenWidth = 1;  // pixels; values below 1 draw as 1
    int PenX = 0;
    int PenY = 0;
    tavones::FontStyle FontStyle = tavones::FontStyle::Regular;
    int FontSize = 8;  // points at 96 dots per inch; negative: pixel height
    TColor FontColor = clBlack;
};

}  // namespace tavones
