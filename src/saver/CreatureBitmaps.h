#pragma once

#include <array>

#include "store/CreatureProperties.h"

namespace tavones {

class Bitmap;

// The composed bitmaps creatures and overlays are drawn from, not owned;
// a null entry draws nothing.
struct CreatureBitmaps {
    std::array<const Bitmap*, SpeciesCount> Pictures{};  // by species number
    // Each picture already stretched to a whole cell, or null: a copy of it
    // gives the pixels the stretch would, at the cost of a plain copy.
    std::array<const Bitmap*, SpeciesCount> CellPictures{};
    std::array<const Bitmap*, 2> SexMarks{};       // by tSex
    std::array<const Bitmap*, 5> ActivityMarks{};  // by tActivity, Living to Competing
};

}  // namespace tavones
