#pragma once

#include "sim/CreatureCanvas.h"

namespace tavones {

// Draws nothing: drawing then only counts the census.
class NullCreatureCanvas final : public CreatureCanvas {
public:
    bool DrawsPixels() const override { return false; }
    void DrawSpeciesPicture(int, int, int, int, int) override {}
    void DrawText(int, int, std::string_view) override {}
    void DrawSexMark(tSex, int, int) override {}
    void DrawActivityMark(tActivity, int, int) override {}
    void DrawSpeciesMark(int, int, int) override {}
};

}  // namespace tavones
