// The "Bitmaps" window under Wine: a click on a free picture moves the
// choice, one on a used picture does not; Enter is OK, Esc is Cancel.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "options/PictureChooser.h"
#include "options/win32/PicturePainter.h"
#include "options/win32/Win32PictureChooser.h"
#include "pictures/ImageList.h"
#include "store/Defaults.h"

namespace tavones {
namespace {

// What the user does once the window is up; run from a timer inside the
// chooser's own loop.
std::function<void(HWND)>* userActions = nullptr;

void CALLBACK ActOnChooser(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND window = ::FindWindowW(L"TavonesPictureChooser", L"Bitmaps");
    if (window == nullptr || !::IsWindowVisible(window)) return;
    ::KillTimer(nullptr, timer);
    (*userActions)(window);
}

// Runs the chooser with `actions` as the user; true when it closed with OK.
bool RunChooser(PictureChooser& chooser, std::function<void(HWND)> actions) {
    ImageList pictures;
    PicturePainter painter(pictures);
    Win32PictureChooser window(chooser, painter, static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
    userActions = &actions;
    ::SetTimer(nullptr, 0, 50, &ActOnChooser);
    const bool accepted = window.Run(nullptr);
    userActions = nullptr;
    return accepted;
}

void ClickCell(HWND window, const PictureChooser& chooser, int picture, int dx = 16, int dy = 16) {
    RECT client;
    ::GetClientRect(window, &client);
    const PictureCell cell = chooser.GridCells(client.right).at(static_cast<std::size_t>(picture));
    ::SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(cell.Left + dx, cell.Top + dy));
}

void PostKey(HWND window, WPARAM key) {
    ::PostMessageW(window, WM_KEYDOWN, key, 0);
    ::PostMessageW(window, WM_KEYUP, key, 0);
}

TEST(Win32PictureChooserTest, ClicksMoveTheChoiceToFreePicturesOnlyAndEnterOrEscCloses) {
    Settings settings;
    RestoreDefaults(settings);
    const int own = settings.CreatureProperties[0].BitmapIndex;
    const int used = settings.CreatureProperties[1].BitmapIndex;
    int free = 0;
    while (free == own || PictureChooser(settings, BuiltInPictureCount, own).UsedPictureIndex(free) != -1) ++free;

    PictureChooser picked(settings, BuiltInPictureCount, own);
    EXPECT_TRUE(RunChooser(picked, [&](HWND window) {
        ClickCell(window, picked, used);
        EXPECT_EQ(picked.PictureChoice(), own) << "a used picture was taken";
        // The cell's edge is no hit.
        ClickCell(window, picked, free, 0, 16);
        EXPECT_EQ(picked.PictureChoice(), own);
        ClickCell(window, picked, free);
        PostKey(window, VK_RETURN);
    }));
    EXPECT_EQ(picked.PictureChoice(), free);

    PictureChooser cancelled(settings, BuiltInPictureCount, own);
    EXPECT_FALSE(RunChooser(cancelled, [&](HWND window) {
        ClickCell(window, cancelled, free);
        PostKey(window, VK_ESCAPE);
    }));
    // The window's close box counts as Cancel too.
    EXPECT_FALSE(RunChooser(cancelled, [](HWND window) { ::PostMessageW(window, WM_CLOSE, 0, 0); }));
}

}  // namespace
}  // namespace tavones
