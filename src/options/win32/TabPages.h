#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace tavones {

// The access key of a caption: the character after its first single "&"
// ("&&" stands for an ampersand), upper-cased; 0 for none.
wchar_t MnemonicOf(std::wstring_view caption);

// One tab of a tab control: its caption, its icon (an index into the tab
// control's image list, -1 for none) and the page dialog shown under it.
struct TabPage {
    const wchar_t* Caption;
    int Icon;
    HWND Page;
};

// A tab control with a child dialog per tab, the pages laid over the tab
// control's display area and shown one at a time.
class TabPages {
public:
    TabPages() = default;
    TabPages(HWND tabControl, std::vector<TabPage> pages);

    HWND TabControl() const { return tabControl_; }
    int Count() const { return static_cast<int>(pages_.size()); }
    int Selected() const;
    // Selects tab `index` and shows its page (the others hidden).
    void Show(int index);

private:
    void Place();

    HWND tabControl_ = nullptr;
    std::vector<TabPage> pages_;
};

}  // namespace tavones
