#include "app/win32/Win32OptionsLaunch.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>

#include "about/win32/OpenManual.h"
#include "about/win32/ShowAboutBox.h"
#include "app/DataModule.h"
#include "options/win32/Win32OptionsDialog.h"
#include "pictures/ImageList.h"
#include "store/SettingsPersistence.h"

namespace tavones {
int RunOptionsDialog(DataModule& data, int screenWidth) {
    const ImageList pictures;
    Win32OptionsServices services;
    // The dialog starts from what the registry holds; the species' pictures
    // made at start-up stay as they are.
    services.LoadSettings = [&data, screenWidth](Settings& settings) {
        settings.ManagePictures = false;
        LoadSettings(settings, data.Store(), screenWidth);
    };
    services.ShowAbout = [](HWND owner) { ShowAboutBox(owner); };
    const std::string programDirectory = data.Platform().ProgramDirectory();
    services.ShowHelp = [programDirectory](HWND owner) { OpenManualOrSayWhy(owner, programDirectory); };
    services.Owner = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(data.Startup().OwnerWindow));

    Win32OptionsDialog dialog(data.CurrentSettings(), pictures, std::move(services));
    if (!dialog.Create()) return 2;
    // OK, Cancel, Esc and the close box all end here; the page memory is
    // recorded when the dialog goes.
    dialog.Run();
    return 0;
}

}  // namespace tavones
