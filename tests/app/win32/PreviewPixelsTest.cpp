// What /p draws. Wine shows no process's drawing in another's window, so the
// preview path runs here in a host window of this process: after the same
// steps from the same seed, the host shows pixel for pixel the headless
// run's --preview frame (the half-size scene stretched into the host's
// client area).
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "app/HeadlessFrame.h"
#include "app/HeadlessOptions.h"
#include "app/HostSystem.h"
#include "app/PlatformServices.h"
#include "gfx/Bitmap.h"
#include "gfx/win32/DibSection.h"
#include "saver/SaverRun.h"
#include "saver/TimeOfDay.h"
#include "saver/win32/Win32SaverWindow.h"
#include "store/Defaults.h"
#include "store/Settings.h"
#include "store/SettingsStore.h"
#include "support/FakeClock.h"

namespace tavones {
namespace {

using namespace std::chrono_literals;

constexpr std::uint64_t Seed = 11;
constexpr int Steps = 30;
// About the size of a display settings page's little monitor.
constexpr int HostWidth = 152;
constexpr int HostHeight = 112;

struct Noon final : TimeOfDaySource {
    TimeOfDay Now() override { return {12, 0}; }
};

// This system's host with the wall clock at noon, so that both runs show the
// same time.
class NoonHost final : public HostSystem {
public:
    std::string_view ProgramName() const override { return host_->ProgramName(); }
    std::string_view SettingsPlace() const override { return host_->SettingsPlace(); }
    bool HasDisplayOptions() const override { return host_->HasDisplayOptions(); }
    std::string_view PasswordChangeNote() const override { return host_->PasswordChangeNote(); }
    FontSource& Fonts() override { return host_->Fonts(); }
    PngWriter& Png() override { return host_->Png(); }
    FileSystem& Files() override { return host_->Files(); }
    std::unique_ptr<SettingsStore> DefaultSettings() override { return nullptr; }
    TimeOfDaySource& LocalTime() override { return noon_; }
    bool IsTerminal(std::FILE*) override { return false; }
    std::unique_ptr<PlatformServices> Services(FrontEnd* frontEnd, int width) override {
        return host_->Services(frontEnd, width);
    }

private:
    std::unique_ptr<HostSystem> host_ = MakeHostSystem();
    Noon noon_;
};

Settings FastDefaults() {
    Settings settings;
    RestoreDefaults(settings);
    // The quickest steps: the test waits for them.
    settings.SaverOptions.TimerTick = 20;
    // Not scrolling: the window draws a frame at its first paint, before
    // the first step, and each frame drawn moves the scroll on, so a
    // scrolling preview is a scroll step ahead of the headless run.
    settings.SaverOptions.HorizScroll = false;
    settings.SaverOptions.VertScroll = false;

    return settings;
}

// The headless run's picture: --preview HOST --size SCREEN, Steps steps.
Bitmap HeadlessPreview(HostSystem& host, int screenWidth, int screenHeight) {
    Settings settings = FastDefaults();
    HeadlessOptions options;
    options.Iterations = Steps;
    options.Seed = Seed;
    options.Width = screenWidth;
    options.Height = screenHeight;
    options.Preview = HeadlessOptions::Size{HostWidth, HostHeight};
    FakeClock clock(5000);
    HeadlessFrame frame(options, settings, clock, host, stderr);
    SaverRun run(settings, clock, frame.Renderer());
    run.InitRun(options.Seed);
    frame.Start(run);
    for (int i = 0; i < Steps; ++i) run.TimerFired();
    return frame.Picture();
}

// A preview host: a plain window of this thread, its client area the
// preview's size.
class HostWindow {
public:
    HostWindow() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = ::DefWindowProcW;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
        windowClass.lpszClassName = L"TavonesPreviewPixelsHost";
        ::RegisterClassW(&windowClass);
        window_ = ::CreateWindowExW(0, windowClass.lpszClassName, L"Preview host", WS_POPUP | WS_VISIBLE, 20, 20,
                                    HostWidth, HostHeight, nullptr, nullptr, windowClass.hInstance, nullptr);
    }
    ~HostWindow() {
        if (window_ != nullptr) ::DestroyWindow(window_);
    }
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HWND Handle() const { return window_; }

    // The client area as the window holds it, 0xRRGGBB.
    Bitmap Pixels() const {
        DibSection copy;
        Bitmap shot;
        if (!copy.Resize(HostWidth, HostHeight)) return shot;
        const HDC dc = ::GetDC(window_);
        ::BitBlt(copy.Dc(), 0, 0, HostWidth, HostHeight, dc, 0, 0, SRCCOPY);
        ::ReleaseDC(window_, dc);
        const Bitmap& pixels = copy.Pixels();
        shot = Bitmap(HostWidth, HostHeight);
        for (int y = 0; y < HostHeight; ++y)
            for (int x = 0; x < HostWidth; ++x) shot.SetPixel(x, y, pixels.Pixel(x, y) & 0xFFFFFF);
        return shot;
    }

private:
    HWND window_ = nullptr;
};

int Differing(const Bitmap& a, const Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) differing += (a.Pixel(x, y) & 0xFFFFFF) != (b.Pixel(x, y) & 0xFFFFFF);
    return differing;
}

// Handles this thread's messages, the saver's step timer only while fewer
// than Steps steps ran: the preview then holds the frame of exactly Steps
// steps, however fast the timer fires.
void Pump(HWND saver, int& steps) {
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_TIMER && message.hwnd == saver) {
            if (steps >= Steps) continue;
            ++steps;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

TEST(PreviewPixels, TheHostWindowShowsTheHeadlessPreviewFrame) {
    NoonHost host;
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    const Bitmap expected = HeadlessPreview(host, screenWidth, screenHeight);
    ASSERT_EQ(expected.Width(), HostWidth);
    // More than the background: creatures and the panel's text.
    int drawn = 0;
    for (int y = 0; y < HostHeight; ++y)
        for (int x = 0; x < HostWidth; ++x) drawn += (expected.Pixel(x, y) & 0xFFFFFF) != 0;
    ASSERT_GT(drawn, 1000) << "the headless preview is nearly blank";

    HostWindow window;
    ASSERT_NE(window.Handle(), nullptr);
    Settings settings = FastDefaults();
    FakeClock clock(5000);
    Noon noon;
    Win32SaverWindow::Config config;
    config.Placement = SaverPlacement::Preview;
    config.Parent = window.Handle();
    config.Seed = Seed;
    config.Clock = &clock;
    config.ProgramName = "test";
    Win32SaverWindow saver(settings, nullptr, config, host.Fonts(), noon);
    ASSERT_TRUE(saver.FormCreate());
    const HWND preview = ::GetWindow(window.Handle(), GW_CHILD);
    ASSERT_NE(preview, nullptr);

    int steps = 0;
    Bitmap shown;
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < end) {
        Pump(preview, steps);
        if (steps < Steps) continue;
        shown = window.Pixels();
        if (Differing(shown, expected) == 0) break;
    }
    ASSERT_EQ(steps, Steps) << "the preview's timer stopped";
    EXPECT_EQ(Differing(shown, expected), 0) << "the preview differs from the headless frame";
    saver.FormDestroy();
}

}  // namespace
}  // namespace tavones
