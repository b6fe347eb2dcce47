// The program's windows carry its icon: the title bar's small one and the
// task switcher's big one. Wine passes no WM_GETICON between processes, so
// the windows are made here, in a test program that carries the program's
// icon resource (ProgramIcon.rc) as the program does.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../../about/FakeAboutServices.h"
#include "about/win32/Win32AboutBox.h"
#include "app/HostSystem.h"
#include "options/PictureChooser.h"
#include "options/win32/PicturePainter.h"
#include "options/win32/Win32OptionsDialog.h"
#include "options/win32/Win32PictureChooser.h"
#include "pictures/ImageList.h"
#include "saver/TimeOfDay.h"
#include "saver/win32/Win32SaverWindow.h"
#include "store/Defaults.h"

namespace tavones {
namespace {

// The width of `icon`'s image, 0 for none.
int IconWidth(LPARAM icon) {
    ICONINFO info{};
    if (icon == 0 || !::GetIconInfo(reinterpret_cast<HICON>(icon), &info)) return 0;
    BITMAP bitmap{};
    ::GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    if (info.hbmColor != nullptr) ::DeleteObject(info.hbmColor);
    if (info.hbmMask != nullptr) ::DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

// Both icons, each in the size the system shows it.
void ExpectProgramIcons(HWND window) {
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(IconWidth(::SendMessageW(window, WM_GETICON, ICON_BIG, 0)), ::GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(IconWidth(::SendMessageW(window, WM_GETICON, ICON_SMALL, 0)), ::GetSystemMetrics(SM_CXSMICON));
}

std::function<void(HWND)>* chooserCheck = nullptr;

void CALLBACK CheckChooser(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND window = ::FindWindowW(L"TavonesPictureChooser", L"Bitmaps");
    if (window == nullptr || !::IsWindowVisible(window)) return;
    ::KillTimer(nullptr, timer);
    (*chooserCheck)(window);
    ::PostMessageW(window, WM_CLOSE, 0, 0);
}

TEST(ProgramIcon, TheSettingsDialogThePictureChooserAndTheAboutBoxCarryIt) {
    Settings settings;
    RestoreDefaults(settings);
    const ImageList pictures;
    Win32OptionsDialog dialog(settings, pictures, {});
    ASSERT_TRUE(dialog.Create());
    {
        SCOPED_TRACE("settings dialog");
        ExpectProgramIcons(dialog.Window());
    }

    PictureChooser chooser(settings, BuiltInPictureCount, 0);
    PicturePainter painter(pictures);
    Win32PictureChooser chooserWindow(chooser, painter, static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
    bool checked = false;
    std::function<void(HWND)> check = [&](HWND window) {
        SCOPED_TRACE("picture chooser");
        ExpectProgramIcons(window);
        checked = true;
    };
    chooserCheck = &check;
    ::SetTimer(nullptr, 0, 50, &CheckChooser);
    chooserWindow.Run(nullptr);
    chooserCheck = nullptr;
    EXPECT_TRUE(checked);

    FakeAboutServices services;
    Win32AboutBox box(nullptr, services);
    SCOPED_TRACE("about box");
    ExpectProgramIcons(box.Handle());
}

struct Noon final : TimeOfDaySource {
    TimeOfDay Now() override { return {12, 0}; }
};

TEST(ProgramIcon, TheFullScreenSaverCarriesItForTheTaskSwitcher) {
    Settings settings;
    RestoreDefaults(settings);
    const std::unique_ptr<HostSystem> host = MakeHostSystem();
    Noon noon;
    Win32SaverWindow::Config config;
    config.Seed = 1;
    config.ProgramName = "test";
    Win32SaverWindow saver(settings, nullptr, config, host->Fonts(), noon);
    ASSERT_TRUE(saver.FormCreate());
    ExpectProgramIcons(::FindWindowW(L"TavonesDaroSaver", nullptr));
    saver.FormDestroy();
}

}  // namespace
}  // namespace tavones
