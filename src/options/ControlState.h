#pragma once

#include <string>
#include <vector>

#include "gfx/Color.h"
#include "options/ListItem.h"

namespace tavones {

// What a view shows for one named control. Each control uses the fields of
// its kind: check boxes `Checked`; sliders and page controls `Position`
// (with `Min`..`Max` for sliders); spin edits `Text` with `Min`..`Max`;
// edits and labels `Text`; colour swatches `Color` (for the hidden colour
// edit, its font colour); the picture box `Picture`; lists and drop-downs
// `Items` (drop-downs also `ItemIndex`).
struct ControlState {
    bool Enabled = true;
    bool Visible = true;
    bool Checked = false;
    int Position = 0;
    int Min = 0;
    int Max = 0;
    std::string Text;
    TColor Color = 0;
    int Picture = -1;
    std::vector<ListItem> Items;
    int ItemIndex = -1;
    int MaxLength = 0;  // edits: at most this many characters, 0 for no limit
    // The user typed, clicked or dragged here since it last showed a stored
    // value (FormControls::MarkShown).
    bool Touched = false;

    // Spin edits. Equal limits mean no limits at all.
    bool Unlimited() const { return Min == Max; }
    // A value set into a limited spin edit is clamped to its limits.
    int ClampToLimits(long long value) const;
    // The text as an integer within the limits: a number beyond them (even
    // beyond 32 bits) gives the nearer limit, text that is no number the
    // lower one.
    int SpinValue() const;
};

}  // namespace tavones
