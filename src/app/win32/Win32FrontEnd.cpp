#include "app/win32/Win32FrontEnd.h"

#include <windows.h>

#include <cstdint>

#include "app/win32/Win32OptionsLaunch.h"
#include "app/win32/Win32SaverLaunch.h"
#include "gfx/win32/WideText.h"

namespace tavones {

namespace {
const wchar_t* const ApplicationTitle = L"Tavones Daro";
}

int Win32FrontEnd::RunSettingsDialog(DataModule& data) {
    const int status = RunOptionsDialog(data, ScreenWidth());
    if (status != 0) ShowError("The settings dialog could not be made.");
    return status;
}

int Win32FrontEnd::RunSaver(DataModule& data, const CommandLine& commandLine) {
    return RunSaverWindow(data, commandLine, host_);
}

void Win32FrontEnd::ShowError(const std::string& message) {
    ::MessageBoxW(nullptr, WideFromUtf8(message).c_str(), ApplicationTitle, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

int Win32FrontEnd::ScreenWidth() { return ::GetSystemMetrics(SM_CXSCREEN); }

WindowHandle Win32FrontEnd::ForegroundWindow() {
    // Window handles keep their meaning in 32 bits, even in 64-bit Windows.
    return static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(::GetForegroundWindow()));
}

}  // namespace tavones
