#pragma once

#include <windows.h>

namespace tavones {

// Whether a spin edit takes `character` as typed: digits, signs, the
// decimal separators and the editing keys (backspace and other control
// characters); letters and other signs are refused, as a spin edit does.
bool IsSpinEditCharacter(wchar_t character);

// Makes `edit` refuse the characters a spin edit does not take.
void FilterSpinEditKeys(HWND edit);

}  // namespace tavones
