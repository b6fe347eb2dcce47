#pragma once

namespace tavones {

// Where the settings dialog limits a value. Values read from the settings
// store are taken without these limits; they only bound what the dialog offers.
struct DialogLimits {
    bool Limited = false;  // false: the dialog accepts any value
    int Min = 0;           // in the field's own units
    int Max = 0;
    // Non-zero: the control's position is ReversedFrom - value (the scroll
    // delay's bar runs from "Slow" to "Fast").
    int ReversedFrom = 0;
    // The limits bound |value|; the sign is chosen separately (a species'
    // step size, whose sign marks a plant).
    bool Magnitude = false;
    int MaxLength = 0;  // texts: at most this many characters; 0 for no limit
};

}  // namespace tavones
