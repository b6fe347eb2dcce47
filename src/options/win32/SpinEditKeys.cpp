#include "options/win32/SpinEditKeys.h"

#include <commctrl.h>

namespace tavones {
namespace {

LRESULT CALLBACK FilterProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_CHAR && !IsSpinEditCharacter(static_cast<wchar_t>(wParam))) {
        ::MessageBeep(MB_OK);
        return 0;
    }
    if (message == WM_NCDESTROY) ::RemoveWindowSubclass(window, &FilterProcedure, 1);
    return ::DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

bool IsSpinEditCharacter(wchar_t character) {
    if (character < L' ') return true;
    if (character >= L'0' && character <= L'9') return true;
    return character == L'-' || character == L'+' || character == L'.' || character == L',';
}

void FilterSpinEditKeys(HWND edit) { ::SetWindowSubclass(edit, &FilterProcedure, 1, 0); }

}  // namespace tavones
