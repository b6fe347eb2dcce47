#include "about/win32/ShowAboutBox.h"

#include <exception>

#include "about/AboutBoxOpening.h"
#include "about/AboutPicture.h"
#include "about/AboutServices.h"
#include "about/win32/Win32AboutBox.h"
#include "about/win32/WindowsAboutServices.h"

namespace tavones {

void ShowAboutBox(HWND owner, AboutServices& services) {
    const Bitmap picture = AboutPicture();
    // Called from the owner's window procedure, which no exception may leave.
    try {
        Win32AboutBox box(owner, services);
        FillAndShowAboutBox(box.Presenter(), picture.Empty() ? nullptr : &picture);
    } catch (const std::exception&) {
        services.Beep();
    }
}

void ShowAboutBox(HWND owner) {
    WindowsAboutServices services;
    ShowAboutBox(owner, services);
}

}  // namespace tavones
