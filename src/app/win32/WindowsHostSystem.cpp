#include "app/win32/WindowsHostSystem.h"

#include <io.h>
#include <windows.h>

#include "app/win32/WindowsPlatformServices.h"
#include "store/win32/RegistrySettingsStore.h"

namespace tavones {

std::unique_ptr<SettingsStore> WindowsHostSystem::DefaultSettings() {
    return std::make_unique<RegistrySettingsStore>();
}

bool WindowsHostSystem::IsTerminal(std::FILE* stream) {
    const int descriptor = ::_fileno(stream);
    if (descriptor < 0) return false;
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) == FILE_TYPE_CHAR &&
           ::GetConsoleMode(handle, &mode) != 0;
}

std::unique_ptr<PlatformServices> WindowsHostSystem::Services(FrontEnd* frontEnd, int fallbackScreenWidth) {
    return std::make_unique<WindowsPlatformServices>(frontEnd, fallbackScreenWidth);
}

std::unique_ptr<HostSystem> MakeHostSystem() { return std::make_unique<WindowsHostSystem>(); }

}  // namespace tavones
