#pragma once

#include <cstdint>
#include <string>

#include "gfx/FontStyle.h"
#include "gfx/Rect.h"

namespace tavones {

class Bitmap;

// One drawing operation as a canvas was asked for it, holding everything
// that decides its pixels (colours and font taken from the canvas state at
// the time), so that it can be drawn later, whole or within a clip, and told
// apart from another. A copy refers to its source bitmap, which must still
// hold the same pixels when the operation is drawn or compared.
struct DrawOp {
    enum class Kind : std::uint8_t { Fill, Copy, Stretch, KeyedCopy, Line, Text };

    Kind kind = Kind::Fill;
    // The pixels it may change, within the target it was recorded for; never
    // empty.
    Rect Box{};
    // Fill and copies: the destination. Lines: from (Left, Top) to
    // (Right, Bottom). Text: its line box's top-left, and in Right the
    // column it stops short of (INT_MAX for none).
    Rect Dest{};
    Rect Source{};  // copies
    const Bitmap* From = nullptr;
    std::uint32_t Pixel = 0;  // fill, line, text ink; keyed copies: the key
    std::uint32_t Back = 0;   // text background
    bool HasInk = false;      // text
    bool HasBack = false;     // text
    FontStyle Style = FontStyle::Regular;
    int Size = 0;  // text: font size; lines: pen width
    std::string Text{};

    friend bool operator==(const DrawOp&, const DrawOp&) = default;
};

}  // namespace tavones
