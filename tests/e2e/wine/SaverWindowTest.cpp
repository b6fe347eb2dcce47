// The Windows saver as a screen-saver host meets it, under Wine: the real
// program started full screen and in a preview host window this test makes,
// looked at through the screen, ended with a key or by the host.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "app/HostSystem.h"
#include "gfx/Bitmap.h"
#include "gfx/PngWriter.h"

namespace tavones {
namespace {

using namespace std::chrono_literals;

const wchar_t* const SettingsKey = L"software\\zandrel\\Tavones Daro";
const wchar_t* const OptionsKey = L"software\\zandrel\\Tavones Daro\\Saver Options";
constexpr int PanelWidth = 170;

// The program's path as Windows names it (Wine shows the Unix root as Z:).
std::wstring ProgramPath() {
    std::wstring path;
    for (const char* c = TAVONES_EXE; *c != '\0'; ++c) path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
    return path.starts_with(L'\\') ? L"Z:" + path : path;
}

// Handles messages (a preview child's creation waits on its parent's thread)
// while polling `condition` until it holds or `timeout` has passed.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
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

class Saver {
public:
    explicit Saver(const std::wstring& arguments) {
        std::wstring line = L"\"" + ProgramPath() + L"\" " + arguments;
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        started_ = ::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                    &process_) != 0;
        if (started_) ::CloseHandle(process_.hThread);
    }
    ~Saver() {
        if (!started_) return;
        if (::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) ::TerminateProcess(process_.hProcess, 99);
        ::CloseHandle(process_.hProcess);
    }
    Saver(const Saver&) = delete;
    Saver& operator=(const Saver&) = delete;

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
Bitmap GrabScreen() {
    const int width = ::GetSystemMetrics(SM_CXSCREEN);
    const int height = ::GetSystemMetrics(SM_CYSCREEN);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC screen = ::GetDC(nullptr);
    const HDC memory = ::CreateCompatibleDC(screen);
    const HBITMAP dib = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    Bitmap shot;
    if (dib != nullptr && bits != nullptr) {
        const HGDIOBJ old = ::SelectObject(memory, dib);
        ::BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
        ::GdiFlush();
        shot = Bitmap(width, height);
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) shot.SetPixel(x, y, pixels[y * width + x] & 0xFFFFFF);
        ::SelectObject(memory, old);
        ::DeleteObject(dib);
    }
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return shot;
}

int Count(const Bitmap& shot, int x0, int x1, const std::function<bool(std::uint32_t)>& test) {
    int count = 0;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = x0; x < x1 && x < shot.Width(); ++x)
            if (test(shot.Pixel(x, y) & 0xFFFFFF)) ++count;
    return count;
}

// The default text colour (aqua) at full strength: the panel's text.
bool IsText(std::uint32_t p) { return (p >> 16) < 40 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 200; }

// The scene on the grid (anything but the black background) and the panel
// with its text at the right edge, scrolling being off.
bool ShowsRun(const Bitmap& shot) {
    const int panelLeft = shot.Width() - PanelWidth;
    return Count(shot, panelLeft, shot.Width(), IsText) > 300 &&
           Count(shot, 0, panelLeft, [](std::uint32_t p) { return p != 0; }) > 300;
}

bool KeyExists(const std::wstring& path) {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    ::RegCloseKey(key);
    return true;
}

// Whether a run saved its settings (a load alone makes the key, empty).
bool SettingsSaved() { return KeyExists(OptionsKey); }

std::wstring ReadText(const std::wstring& path, const wchar_t* name) {
    wchar_t text[64] = {};
    DWORD size = sizeof(text) - sizeof(wchar_t);
    if (::RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return L"<none>";
    return text;
}

void WriteText(const std::wstring& path, const wchar_t* name, const std::wstring& value) {
    ::RegSetKeyValueW(HKEY_CURRENT_USER, path.c_str(), name, REG_SZ, value.c_str(),
                      static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

// Scrolling off, so the panel stays at the right edge where the tests look.
void WriteStillSettings() {
    WriteText(OptionsKey, L"Horiz Scroll", L"0");
    WriteText(OptionsKey, L"Vert Scroll", L"0");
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

// Each test starts and ends with no saved settings.
class SaverWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, SettingsKey); }
    void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, SettingsKey); }
};

// TAVONES_E2E_SCREENSHOT=FILE.png keeps the screen of this run, the
// README's picture of the Windows saver.
TEST_F(SaverWindowTest, FullScreenShowsSceneAndPanelAndAKeyClosesItAndSaves) {
    WriteStillSettings();
    // A timer tick out of range, which the run corrects and saves.
    WriteText(OptionsKey, L"Timer Tick", L"25");
    Saver saver(L"/s");
    ASSERT_TRUE(saver.Started());
    Bitmap shot;
    ASSERT_TRUE(PumpUntil(
        [&] {
            shot = GrabScreen();
            return ShowsRun(shot);
        },
        30s))
        << "no scene with panel on the screen";
    EXPECT_TRUE(saver.Running());
    if (const char* path = std::getenv("TAVONES_E2E_SCREENSHOT")) {
        // A few seconds in, with some history drawn.
        std::this_thread::sleep_for(3s);
        std::string error;
        EXPECT_TRUE(MakeHostSystem()->Png().WritePng(GrabScreen(), path, &error)) << error;
    }
    ::keybd_event(VK_SPACE, 0, 0, 0);
    ::keybd_event(VK_SPACE, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_EQ(saver.WaitFor(15s), std::optional<DWORD>(0));
    EXPECT_EQ(ReadText(OptionsKey, L"Timer Tick"), L"20");
    EXPECT_EQ(ReadText(OptionsKey, L"Horiz Scroll"), L"0");
    EXPECT_TRUE(KeyExists(std::wstring(SettingsKey) + L"\\11 Properties"));
}

// Three mouse moves are tolerated, the fourth ends the saver.
TEST_F(SaverWindowTest, FullScreenEndsAtTheFourthMouseMove) {
    WriteStillSettings();
    Saver saver(L"/s");
    ASSERT_TRUE(saver.Started());
    ASSERT_TRUE(PumpUntil([] { return ShowsRun(GrabScreen()); }, 30s)) << "no scene with panel on the screen";
    const auto move = [] {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dx = 7;
        input.mi.dy = 5;
        input.mi.dwFlags = MOUSEEVENTF_MOVE;
        ::SendInput(1, &input, sizeof(input));
        // One message per move: moves waiting together arrive as one.
        PumpUntil([] { return false; }, 500ms);
    };
    for (int i = 0; i < 3; ++i) move();
    // Input reaches the saver late under Wine: give the three time to count.
    EXPECT_FALSE(saver.WaitFor(4s)) << "ended before the fourth move";
    move();
    EXPECT_EQ(saver.WaitFor(15s), std::optional<DWORD>(0));
}

TEST_F(SaverWindowTest, PreviewRunsInTheHostWindowUntilTheHostDestroysIt) {
    HostWindow host;
    ASSERT_NE(host.Handle(), nullptr);
    const auto handle = reinterpret_cast<std::uintptr_t>(host.Handle());
    Saver saver(L"/p " + std::to_wstring(handle));
    ASSERT_TRUE(saver.Started());
    EXPECT_TRUE(PumpUntil([&] { return ::FindWindowExW(host.Handle(), nullptr, nullptr, nullptr) != nullptr; }, 20s))
        << "no preview window in the host";
    PumpUntil([] { return false; }, 1s);
    ASSERT_TRUE(saver.Running());
    host.Destroy();
    EXPECT_EQ(saver.WaitFor(10s), std::optional<DWORD>(0));
    // A preview saves nothing.
    EXPECT_FALSE(SettingsSaved());
}

// A preview switch without a window to preview into (none, not a number, a
// window that is gone) ends at once, quietly and without saving.
TEST_F(SaverWindowTest, PreviewWithoutAHostWindowEndsAtOnce) {
    std::uintptr_t gone = 0;
    {
        HostWindow host;
        gone = reinterpret_cast<std::uintptr_t>(host.Handle());
    }
    for (const std::wstring& handle :
         {std::wstring(L"0"), std::wstring(L"notanumber"), std::wstring(L"4294967295"), std::to_wstring(gone)}) {
        SCOPED_TRACE(testing::Message() << "/p " << std::string(handle.begin(), handle.end()));
        Saver saver(L"/p " + handle);
        ASSERT_TRUE(saver.Started());
        EXPECT_EQ(saver.WaitFor(15s), std::optional<DWORD>(0));
        EXPECT_FALSE(SettingsSaved());
    }
}

}  // namespace
}  // namespace tavones
