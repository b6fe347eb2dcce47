// What the end-to-end tests under Wine share: the real program started as a
// screen-saver host starts it, the screen as shown, the user's settings key,
// a host window of the test's own.
#pragma once

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "gfx/Bitmap.h"
#include "gfx/win32/DibSection.h"

namespace tavones::e2e {

inline const wchar_t* const SettingsKey = L"software\\zandrel\\Tavones Daro";
inline const wchar_t* const OptionsKey = L"software\\zandrel\\Tavones Daro\\Saver Options";

// The program's path as Windows names it (Wine shows the Unix root as Z:).
inline std::wstring ProgramPath() {
    std::wstring path;
    for (const char* c = TAVONES_EXE; *c != '\0'; ++c) path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
    return path.starts_with(L'\\') ? L"Z:" + path : path;
}

// Handles messages (a preview child's creation waits on its parent's thread)
// while polling `condition` until it holds or `timeout` has passed.
inline bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    return true;
}

// The program started with `arguments`; ended, if still running, when this
// goes.
class SaverProcess {
public:
    // `noStandardHandles`: started as Explorer or a shortcut starts it, with
    // no console and no output to write to.
    explicit SaverProcess(const std::wstring& arguments, bool noStandardHandles = false) {
        std::wstring line = L"\"" + ProgramPath() + L"\" " + arguments;
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        if (noStandardHandles) startup.dwFlags = STARTF_USESTDHANDLES;
        started_ = ::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                    &process_) != 0;
        if (started_) ::CloseHandle(process_.hThread);
    }
    ~SaverProcess() {
        if (!started_) return;
        if (::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) ::TerminateProcess(process_.hProcess, 99);
        ::CloseHandle(process_.hProcess);
    }
    SaverProcess(const SaverProcess&) = delete;
    SaverProcess& operator=(const SaverProcess&) = delete;

    bool Started() const { return started_; }
    bool Running() const { return ::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }
    // The exit status once it ended within `timeout`.
    std::optional<DWORD> WaitFor(std::chrono::milliseconds timeout) const {
        if (!PumpUntil([this] { return !Running(); }, timeout)) return std::nullopt;
        DWORD status = 0;
        ::GetExitCodeProcess(process_.hProcess, &status);
        return status;
    }

private:
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

// The primary screen as it is shown, 0xRRGGBB.
inline Bitmap GrabScreen() {
    const int width = ::GetSystemMetrics(SM_CXSCREEN);
    const int height = ::GetSystemMetrics(SM_CYSCREEN);
    DibSection copy;
    Bitmap shot;
    if (!copy.Resize(width, height)) return shot;
    const HDC screen = ::GetDC(nullptr);
    ::BitBlt(copy.Dc(), 0, 0, width, height, screen, 0, 0, SRCCOPY);
    ::ReleaseDC(nullptr, screen);
    const Bitmap& pixels = copy.Pixels();
    shot = Bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) shot.SetPixel(x, y, pixels.Pixel(x, y) & 0xFFFFFF);
    return shot;
}

inline bool KeyExists(const std::wstring& path) {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    ::RegCloseKey(key);
    return true;
}

// Whether a run saved its settings (a load alone makes the key, empty).
inline bool SettingsSaved() { return KeyExists(OptionsKey); }

inline std::wstring ReadText(const std::wstring& path, const wchar_t* name) {
    wchar_t text[64] = {};
    DWORD size = sizeof(text) - sizeof(wchar_t);
    if (::RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return L"<none>";
    return text;
}

inline void WriteText(const std::wstring& path, const wchar_t* name, const std::wstring& value) {
    ::RegSetKeyValueW(HKEY_CURRENT_USER, path.c_str(), name, REG_SZ, value.c_str(),
                      static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

// A preview host: an ordinary top-level window of this test's thread.
class HostWindow {
public:
    HostWindow() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = ::DefWindowProcW;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"TavonesPreviewHost";
        ::RegisterClassW(&windowClass);
        window_ = ::CreateWindowExW(0, windowClass.lpszClassName, L"Preview host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10,
                                    10, 320, 240, nullptr, nullptr, windowClass.hInstance, nullptr);
    }
    ~HostWindow() { Destroy(); }
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HWND Handle() const { return window_; }
    void Destroy() {
        if (window_ != nullptr) ::DestroyWindow(window_);
        window_ = nullptr;
    }

private:
    HWND window_ = nullptr;
};

}  // namespace tavones::e2e
