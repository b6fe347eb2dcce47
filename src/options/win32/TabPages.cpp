#include "options/win32/TabPages.h"

#include <commctrl.h>

#include <cwctype>

namespace tavones {

wchar_t MnemonicOf(std::wstring_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != L'&') continue;
        if (caption[i + 1] == L'&') {
            ++i;
            continue;
        }
        return static_cast<wchar_t>(std::towupper(caption[i + 1]));
    }
    return 0;
}

TabPages::TabPages(HWND tabControl, std::vector<TabPage> pages) : tabControl_(tabControl), pages_(std::move(pages)) {
    for (int i = 0; i < Count(); ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT | TCIF_IMAGE;
        item.pszText = const_cast<wchar_t*>(pages_[static_cast<std::size_t>(i)].Caption);
        item.iImage = pages_[static_cast<std::size_t>(i)].Icon;
        ::SendMessageW(tabControl_, TCM_INSERTITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
    Place();
}

void TabPages::Place() {
    // The display area, below the tabs, in the parent's coordinates.
    RECT area;
    ::GetClientRect(tabControl_, &area);
    ::SendMessageW(tabControl_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    ::MapWindowPoints(tabControl_, ::GetParent(tabControl_), reinterpret_cast<POINT*>(&area), 2);
    for (const TabPage& page : pages_) {
        // Right after the tab control in the tab order; the tab control
        // clips its siblings, so it never paints over a page.
        ::SetWindowPos(page.Page, tabControl_, area.left, area.top, area.right - area.left, area.bottom - area.top,
                       SWP_NOACTIVATE);
    }
}

int TabPages::Selected() const { return static_cast<int>(::SendMessageW(tabControl_, TCM_GETCURSEL, 0, 0)); }

void TabPages::Show(int index) {
    if (index < 0 || index >= Count()) return;
    ::SendMessageW(tabControl_, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    for (int i = 0; i < Count(); ++i) {
        ::ShowWindow(pages_[static_cast<std::size_t>(i)].Page, i == index ? SW_SHOWNA : SW_HIDE);
    }
}

}  // namespace tavones
