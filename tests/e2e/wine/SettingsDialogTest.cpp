// The Windows settings dialog as a screen-saver host opens it, under Wine:
// "/c" and "/c:HWND" open "Settings for Tavones Daro" owned by the
// foreground window; Esc closes it and the settings are saved; About opens
// the about box over it.
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cwchar>
#include <string>
#include <thread>
#include <vector>

#include "SaverProcess.h"
#include "about/win32/AboutBoxResource.h"
#include "app/HostSystem.h"
#include "gfx/PngWriter.h"
#include "options/win32/OptionsDialogIds.h"

namespace tavones {
namespace {

using namespace std::chrono_literals;
using namespace e2e;

const wchar_t* const DialogTitle = L"Settings for Tavones Daro";

HWND FindDialog() { return ::FindWindowW(nullptr, DialogTitle); }

// A control of the dialog by its resource id, whichever page holds it.
HWND FindControl(HWND dialog, int resourceId) {
    struct Search {
        int id;
        HWND found;
    } search{resourceId, nullptr};
    ::EnumChildWindows(
        dialog,
        [](HWND child, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            if (::GetDlgCtrlID(child) != s->id) return TRUE;
            s->found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The dialog's buttons styled as the default push button, by resource id,
// on every page, shown or not.
std::vector<int> DefaultButtons(HWND dialog) {
    std::vector<int> ids;
    ::EnumChildWindows(
        dialog,
        [](HWND child, LPARAM data) -> BOOL {
            wchar_t name[16] = {};
            ::GetClassNameW(child, name, 16);
            const LONG style = ::GetWindowLongW(child, GWL_STYLE);
            if (std::wcscmp(name, L"Button") == 0 && (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                reinterpret_cast<std::vector<int>*>(data)->push_back(::GetDlgCtrlID(child));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&ids));
    return ids;
}

// The pointer rests at the screen's centre, over the middle of a centred
// dialog, where a button under it is drawn hot (much like the default
// button): pictures and checks of the dialog move it to a corner first.
void MovePointerAway(HWND dialog) {
    ::SetCursorPos(0, 0);
    const HWND select = FindControl(dialog, IDC_LINE_COLOR_BUTTON);
    PumpUntil([&] { return (::SendMessageW(select, BM_GETSTATE, 0, 0) & BST_HOT) == 0; }, 5s);
}

// Esc typed on the keyboard once `window` has it.
void PressEscapeIn(HWND window) {
    ::SetForegroundWindow(window);
    EXPECT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == window; }, 5s)) << "never in front";
    ::keybd_event(VK_ESCAPE, 0, 0, 0);
    ::keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
}

// Whether Wine draws the windows' frames itself (its X11 driver's
// "Decorated" set to N), so that a picture can show a title bar.
bool WineDrawsFrames() {
    wchar_t value[8] = {};
    DWORD size = sizeof value - sizeof(wchar_t);
    return ::RegGetValueW(HKEY_CURRENT_USER, L"Software\\Wine\\X11 Driver", L"Decorated", RRF_RT_REG_SZ, nullptr, value,
                          &size) == ERROR_SUCCESS &&
           (value[0] == L'N' || value[0] == L'n');
}

// The window's client area as shown on the screen, written to `path`; the
// whole window, frame included, with `framed` (without a window manager
// nobody draws the frame unless Wine does).
void Shoot(HWND window, const std::string& path, bool framed = false) {
    PumpUntil([] { return false; }, 700ms);
    RECT box;
    if (framed) {
        ::GetWindowRect(window, &box);
    } else {
        ::GetClientRect(window, &box);
        ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&box), 2);
    }
    const Bitmap screen = GrabScreen();
    Bitmap shot(box.right - box.left, box.bottom - box.top);
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x) {
            const int sx = box.left + x;
            const int sy = box.top + y;
            const bool inside = sx >= 0 && sy >= 0 && sx < screen.Width() && sy < screen.Height();
            shot.SetPixel(x, y, inside ? screen.Pixel(sx, sy) | 0xFF000000u : 0xFF000000u);
        }
    std::string error;
    EXPECT_TRUE(MakeHostSystem()->Png().WritePng(shot, path, &error)) << error;
}

// Shows a tab as the arrow keys on its tab control do.
void ShowTab(HWND dialog, int tabsId, int tab) {
    const HWND tabs = FindControl(dialog, tabsId);
    ASSERT_NE(tabs, nullptr);
    const auto selected = [tabs] { return static_cast<int>(::SendMessageW(tabs, TCM_GETCURSEL, 0, 0)); };
    while (selected() != tab) {
        const int was = selected();
        ::PostMessageW(tabs, WM_KEYDOWN, was < tab ? VK_RIGHT : VK_LEFT, 1);
        ASSERT_TRUE(PumpUntil([&] { return selected() != was; }, 5s));
    }
}

// TAVONES_E2E_DIALOG_SHOTS=FOLDER keeps a picture of every page and of the
// picture chooser there (the README's pictures of the Windows dialog); when
// Wine draws the frames, the first page with its title bar and icon too.
void ShootEveryPage(HWND dialog, const std::string& folder) {
    if (WineDrawsFrames()) {
        // Active, as the user meets it: a coloured title bar.
        ::SetForegroundWindow(dialog);
        PumpUntil([&] { return ::GetForegroundWindow() == dialog; }, 5s);
        Shoot(dialog, folder + "/windows-dialog-icon.png", true);
    }
    const struct {
        int tab, innerTabsId, innerTab;
        const char* name;
    } pages[] = {
        {0, IDC_SAVER_OPTION_TABS, 0, "saver-appearance"}, {0, IDC_SAVER_OPTION_TABS, 1, "saver-general"},
        {1, IDC_SPECIES_TABS, 1, "species-settings"},      {1, IDC_SPECIES_TABS, 2, "species-diet"},
        {1, IDC_SPECIES_TABS, 0, "species-appearance"},
    };
    for (const auto& page : pages) {
        ShowTab(dialog, IDC_DIALOG_TABS, page.tab);
        ShowTab(dialog, page.innerTabsId, page.innerTab);
        Shoot(dialog, folder + "/windows-dialog-" + page.name + ".png");
    }
    // The picture chooser, opened by the picture's "Select" on the species
    // appearance page shown last.
    const HWND select = FindControl(dialog, IDC_PICTURE_BUTTON);
    ASSERT_NE(select, nullptr);
    ::PostMessageW(::GetParent(select), WM_COMMAND, MAKEWPARAM(IDC_PICTURE_BUTTON, BN_CLICKED),
                   reinterpret_cast<LPARAM>(select));
    HWND chooser = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (chooser = ::FindWindowW(nullptr, L"Bitmaps")) != nullptr; }, 10s));
    Shoot(chooser, folder + "/windows-picture-chooser.png");
    ::PostMessageW(chooser, WM_CLOSE, 0, 0);
    EXPECT_TRUE(PumpUntil([] { return ::FindWindowW(nullptr, L"Bitmaps") == nullptr; }, 10s));
}

// Each test starts and ends with no saved settings.
class SettingsDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, SettingsKey); }
    void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, SettingsKey); }
};

TEST_F(SettingsDialogTest, ConfigureSwitchOpensTheDialogAndEscClosesItSaving) {
    SaverProcess saver(L"/c");
    ASSERT_TRUE(saver.Started());
    HWND dialog = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (dialog = FindDialog()) != nullptr && ::IsWindowVisible(dialog); }, 30s))
        << "no settings dialog";
    MovePointerAway(dialog);
    // OK is the only default button: no page's button takes that look when
    // the pages are made or the dialog is first shown.
    EXPECT_EQ(DefaultButtons(dialog), std::vector<int>{IDOK});
    const HWND lineColor = FindControl(dialog, IDC_LINE_COLOR_BUTTON);
    EXPECT_EQ(::SendMessageW(lineColor, BM_GETSTATE, 0, 0) & (BST_HOT | BST_FOCUS), 0);
    if (const char* folder = std::getenv("TAVONES_E2E_DIALOG_SHOTS")) ShootEveryPage(dialog, folder);
    PressEscapeIn(dialog);
    EXPECT_EQ(saver.WaitFor(15s), std::optional<DWORD>(0));
    // Cancel keeps what the table holds, and the run's end saves it all.
    EXPECT_TRUE(SettingsSaved());
    EXPECT_TRUE(KeyExists(std::wstring(SettingsKey) + L"\\11 Properties"));
    EXPECT_NE(ReadText(OptionsKey, L"Dialog Page"), L"<none>");
}

TEST_F(SettingsDialogTest, AboutOpensTheAboutBoxOverTheDialogAndOkClosesIt) {
    SaverProcess saver(L"/c");
    ASSERT_TRUE(saver.Started());
    HWND dialog = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (dialog = FindDialog()) != nullptr && ::IsWindowVisible(dialog); }, 30s))
        << "no settings dialog";
    const HWND about = FindControl(dialog, IDC_ABOUT);
    ASSERT_NE(about, nullptr);
    ::PostMessageW(::GetParent(about), WM_COMMAND, MAKEWPARAM(IDC_ABOUT, BN_CLICKED), reinterpret_cast<LPARAM>(about));
    // The about box is a dialog of the program's own resources: one that
    // shared an id with a settings page would come up as that page.
    auto findBox = [] { return ::FindWindowW(L"#32770", L"Tavones Daro"); };
    HWND box = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (box = findBox()) != nullptr && ::IsWindowVisible(box); }, 10s))
        << "no about box";
    EXPECT_EQ(::GetWindow(box, GW_OWNER), dialog);
    EXPECT_NE(::GetDlgItem(box, IDC_PRODUCTNAME), nullptr) << "the about box came up from another template";
    EXPECT_FALSE(::IsWindowEnabled(dialog)) << "the about box is modal";
    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(box, IDOK)));
    EXPECT_TRUE(PumpUntil([&] { return findBox() == nullptr; }, 10s));
    EXPECT_TRUE(PumpUntil([&] { return ::IsWindowEnabled(dialog) != FALSE; }, 5s));
    PressEscapeIn(dialog);
    EXPECT_EQ(saver.WaitFor(15s), std::optional<DWORD>(0));
}

TEST_F(SettingsDialogTest, ConfigureSwitchWithAHandleIsOwnedByTheForegroundWindow) {
    HostWindow host;
    ASSERT_NE(host.Handle(), nullptr);
    ::SetForegroundWindow(host.Handle());
    PumpUntil([&] { return ::GetForegroundWindow() == host.Handle(); }, 5s);
    // The number after the switch is not used: the foreground window owns.
    SaverProcess saver(L"/c:" + std::to_wstring(reinterpret_cast<std::uintptr_t>(host.Handle())));
    ASSERT_TRUE(saver.Started());
    HWND dialog = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (dialog = FindDialog()) != nullptr && ::IsWindowVisible(dialog); }, 30s))
        << "no settings dialog";
    EXPECT_EQ(::GetWindow(dialog, GW_OWNER), host.Handle());
    PressEscapeIn(dialog);
    EXPECT_EQ(saver.WaitFor(15s), std::optional<DWORD>(0));
    EXPECT_TRUE(SettingsSaved());
}

}  // namespace
}  // namespace tavones
