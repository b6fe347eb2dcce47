#pragma once

#include <windows.h>

#include <string>

#include "gfx/Color.h"

namespace tavones {

class PicturePainter;

// Where a species entry puts its parts within its item rectangle: the
// 16 x 16 picture 6 pixels in, the text 6 pixels after the picture.
struct SpeciesItemLayout {
    RECT Picture;
    POINT Text;
};
SpeciesItemLayout LayOutSpeciesItem(const RECT& item);

// The height of a species entry: the picture's 16 pixels, or the text's
// when the font is taller.
int SpeciesItemHeight(HWND dialog);

// An entry of the species selector or a diet list: the background in the
// selection's colour when selected, the picture over white, the text. An
// entry without text draws nothing.
void DrawSpeciesItem(const DRAWITEMSTRUCT& item, const std::wstring& text, int picture, PicturePainter& pictures);

// A colour swatch: the colour in a frame; greyed halfway to the dialog's
// colour when disabled, as its row's label is.
void DrawSwatch(const DRAWITEMSTRUCT& item, TColor color);

// The species picture box: the picture over white, stretched to the box.
void DrawPictureBox(const DRAWITEMSTRUCT& item, int picture, PicturePainter& pictures);

}  // namespace tavones
