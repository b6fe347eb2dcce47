#pragma once

namespace tavones {

// One cell of the picture chooser's grid: the picture it shows and the
// top-left corner of its 32 x 32 square, in client pixels.
struct PictureCell {
    int Picture = 0;
    int Left = 0;
    int Top = 0;

    bool operator==(const PictureCell&) const = default;
};

}  // namespace tavones
