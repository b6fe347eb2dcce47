#include "app/win32/Win32OptionsLaunch.h"

#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include <cstdint>
#include <string>
#include <utility>

#include "about/ManualLocation.h"
#include "app/DataModule.h"
#include "gfx/win32/WideText.h"
#include "options/win32/Win32OptionsDialog.h"
#include "pictures/ImageList.h"
#include "store/SettingsPersistence.h"

namespace tavones {
namespace {

// The HTML manual beside the saver, opened by the shell's handler for it;
// a beep when it is missing or will not open. The path is the program's
// own folder, never outside text.
void OpenManual(HWND owner, const std::string& programDirectory) {
    const std::wstring path = WideFromUtf8(programDirectory + kManualFileName);
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    const bool isFile = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    const auto opened = reinterpret_cast<std::intptr_t>(
        isFile ? ::ShellExecuteW(owner, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL) : nullptr);
    if (opened <= 32) ::MessageBeep(MB_OK);
}

}  // namespace

int RunOptionsDialog(DataModule& data, int screenWidth, std::function<void(HWND owner)> showAbout) {
    const ImageList pictures;
    Win32OptionsServices services;
    // The dialog starts from what the registry holds; the species' pictures
    // made at start-up stay as they are.
    services.LoadSettings = [&data, screenWidth](Settings& settings) {
        settings.ManagePictures = false;
        LoadSettings(settings, data.Store(), screenWidth);
    };
    services.ShowAbout = std::move(showAbout);
    const std::string programDirectory = data.Platform().ProgramDirectory();
    services.ShowHelp = [programDirectory](HWND owner) { OpenManual(owner, programDirectory); };
    services.Owner = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(data.Startup().OwnerWindow));

    Win32OptionsDialog dialog(data.CurrentSettings(), pictures, std::move(services));
    if (!dialog.Create()) return 2;
    // OK, Cancel, Esc and the close box all end here; the page memory is
    // recorded when the dialog goes.
    dialog.Run();
    return 0;
}

}  // namespace tavones
