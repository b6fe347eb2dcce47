#include "app/win32/WindowsPlatformServices.h"

#include <windows.h>

#include <cstdint>

#include "app/FrontEnd.h"
#include "gfx/win32/ProgramFolder.h"
#include "gfx/win32/WideText.h"
#include "util/Text.h"

namespace tavones {
namespace {

HWND ToHwnd(WindowHandle handle) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle)); }

// A library of the system folder, loaded for one call.
class SystemLibrary {
public:
    SystemLibrary(const std::string& systemDirectory, const char* name)
        : module_(::LoadLibraryW(WideFromUtf8(systemDirectory + name).c_str())) {}
    ~SystemLibrary() {
        if (module_ != nullptr) ::FreeLibrary(module_);
    }
    SystemLibrary(const SystemLibrary&) = delete;
    SystemLibrary& operator=(const SystemLibrary&) = delete;

    bool Loaded() const { return module_ != nullptr; }
    // The entry point as type T; null when missing.
    template <typename T>
    T Entry(const char* name) const {
        if (module_ == nullptr) return nullptr;
        return reinterpret_cast<T>(reinterpret_cast<void*>(::GetProcAddress(module_, name)));
    }

private:
    HMODULE module_;
};

using VerifyScreenSavePwdProc = BOOL(WINAPI*)(HWND);
using PwdChangePasswordAProc = DWORD(WINAPI*)(LPCSTR, HWND, DWORD, LPVOID);

}  // namespace

WindowHandle WindowsPlatformServices::ForegroundWindow() {
    if (frontEnd_ != nullptr) return frontEnd_->ForegroundWindow();
    return static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(::GetForegroundWindow()));
}

int WindowsPlatformServices::PrimaryScreenWidth() {
    if (frontEnd_ != nullptr) return frontEnd_->ScreenWidth();
    return fallbackScreenWidth_ > 0 ? fallbackScreenWidth_ : ::GetSystemMetrics(SM_CXSCREEN);
}

void WindowsPlatformServices::SetScreenSaverRunning(bool running) {
    BOOL previous = FALSE;
    ::SystemParametersInfoW(SPI_SETSCREENSAVERRUNNING, running ? TRUE : FALSE, &previous, 0);
}

std::string WindowsPlatformServices::ProgramDirectory() {
    const std::wstring folder = ProgramFolder();
    return folder.empty() ? std::string() : Utf8FromWide(folder) + "\\";
}

bool WindowsPlatformServices::IsWin95Family() {
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    // The old query on purpose: the platform id is all it is asked for.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const BOOL known = ::GetVersionExW(&version);
#pragma GCC diagnostic pop
    return known && version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
}

std::string WindowsPlatformServices::SystemDirectory() {
    wchar_t folder[MAX_PATH + 1] = {};
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length > MAX_PATH) return {};
    return IncludeTrailingBackslash(Utf8FromWide(std::wstring_view(folder, length)));
}

std::optional<bool> WindowsPlatformServices::ReadScreenSaveUsePassword() {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\desktop", 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    const LONG result =
        ::RegQueryValueExW(key, L"ScreenSaveUsePassword", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    ::RegCloseKey(key);
    if (result == ERROR_FILE_NOT_FOUND) return false;
    if (result != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value) return std::nullopt;
    return value != 0;
}

std::optional<bool> WindowsPlatformServices::VerifyScreenSavePassword(WindowHandle parent) {
    const SystemLibrary library(SystemDirectory(), "PASSWORD.CPL");
    const auto verify = library.Entry<VerifyScreenSavePwdProc>("VerifyScreenSavePwd");
    if (verify == nullptr) return std::nullopt;
    return (static_cast<std::uint32_t>(verify(ToHwnd(parent))) & 0xFF) != 0;
}

void WindowsPlatformServices::ChangeScreenSavePassword(WindowHandle parent) {
    const SystemLibrary library(SystemDirectory(), "MPR.DLL");
    if (const auto change = library.Entry<PwdChangePasswordAProc>("PwdChangePasswordA"))
        change("SCRSAVE", ToHwnd(parent), 0, nullptr);
}

}  // namespace tavones
