#pragma once

namespace tavones {

// How a setting is kept as text in the settings store.
enum class SettingKind {
    Integer,     // decimal, "-" when negative ("500", "-11")
    Boolean,     // "1" or "0"; any non-zero integer reads as true
    ColorValue,  // a colour as a signed 32-bit decimal (clBtnFace is "-2147483633")
    Text,        // as it is
    ColorName,   // colour text ("clRed", "$00FF00FF"); the load resolves it
};

}  // namespace tavones
