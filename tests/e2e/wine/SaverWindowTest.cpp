// The Windows saver as a screen-saver host meets it, under Wine: the real
// program started full screen and in a preview host window this test makes,
// looked at through the screen, ended with a key or by the host.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "SaverProcess.h"
#include "app/HostSystem.h"
#include "gfx/Bitmap.h"
#include "gfx/PngWriter.h"

namespace tavones {
namespace {

using namespace std::chrono_literals;
using namespace e2e;
using Saver = SaverProcess;

constexpr int PanelWidth = 170;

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

// A shown top-level window with a control whose text holds `text`.
HWND ShownWindowWithText(const std::wstring& text) {
    struct Search {
        const std::wstring& text;
        HWND found;
    } search{text, nullptr};
    ::EnumWindows(
        [](HWND top, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            if (!::IsWindowVisible(top)) return TRUE;
            ::EnumChildWindows(
                top,
                [](HWND child, LPARAM data) -> BOOL {
                    auto& s = *reinterpret_cast<Search*>(data);
                    wchar_t shown[512] = {};
                    ::GetWindowTextW(child, shown, 512);
                    if (std::wstring(shown).find(s.text) == std::wstring::npos) return TRUE;
                    s.found = ::GetAncestor(child, GA_ROOT);
                    return FALSE;
                },
                data);
            return s.found == nullptr;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Scrolling off, so the panel stays at the right edge where the tests look.
void WriteStillSettings() {
    WriteText(OptionsKey, L"Horiz Scroll", L"0");
    WriteText(OptionsKey, L"Vert Scroll", L"0");
}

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

// A value of the wrong type (text belongs there) costs only itself: the
// saver runs and saves every other value as it was and leaves that one as
// it is; the dialog names it in a message as it opens.
TEST_F(SaverWindowTest, AValueOfTheWrongTypeIsReportedAndKeptAndCostsNothingElse) {
    WriteStillSettings();
    const DWORD tick = 5;
    ::RegSetKeyValueW(HKEY_CURRENT_USER, OptionsKey, L"Timer Tick", REG_DWORD, &tick, sizeof tick);
    const std::wstring troll = std::wstring(SettingsKey) + L"\\0 Properties";
    const std::wstring ant = std::wstring(SettingsKey) + L"\\1 Properties";
    const struct {
        std::wstring key;
        const wchar_t* name;
        const wchar_t* value;
    } kept[] = {{OptionsKey, L"Maximum Number Of Creatures", L"321"},
                {OptionsKey, L"Horiz Scroll", L"0"},
                {troll, L"Display Name", L"Troll"},
                {troll, L"Food List", L"Ant,Tigger"},
                {ant, L"Starting Count", L"17"}};
    for (const auto& k : kept) WriteText(k.key, k.name, k.value);
    const auto expectKept = [&] {
        for (const auto& k : kept)
            EXPECT_EQ(ReadText(k.key, k.name), k.value) << std::string(k.name, k.name + wcslen(k.name));
        DWORD type = 0;
        DWORD value = 0;
        DWORD size = sizeof value;
        EXPECT_EQ(::RegGetValueW(HKEY_CURRENT_USER, OptionsKey, L"Timer Tick", RRF_RT_ANY, &type, &value, &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
        EXPECT_EQ(value, tick);
    };

    {
        Saver saver(L"/s");
        ASSERT_TRUE(saver.Started());
        ASSERT_TRUE(PumpUntil([] { return ShowsRun(GrabScreen()); }, 30s)) << "no scene with panel on the screen";
        ::keybd_event(VK_SPACE, 0, 0, 0);
        ::keybd_event(VK_SPACE, 0, KEYEVENTF_KEYUP, 0);
        EXPECT_EQ(saver.WaitFor(15s), std::optional<DWORD>(0));
        expectKept();
    }

    Saver dialog(L"/c");
    ASSERT_TRUE(dialog.Started());
    // The message comes before the dialog shows, over it.
    HWND box = nullptr;
    ASSERT_TRUE(
        PumpUntil([&] { return (box = ShownWindowWithText(L"Invalid data type for 'Timer Tick'")) != nullptr; }, 30s))
        << "no message naming Timer Tick";
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(PumpUntil([&] { return ::IsWindow(box) == FALSE; }, 10s)) << "the message stays";
    HWND settings = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&] {
            settings = ::FindWindowW(nullptr, L"Settings for Tavones Daro");
            return settings != nullptr && ::IsWindowVisible(settings) && ::IsWindowEnabled(settings);
        },
        30s))
        << "no settings dialog after the message";
    ::PostMessageW(settings, WM_CLOSE, 0, 0);
    EXPECT_EQ(dialog.WaitFor(15s), std::optional<DWORD>(0));
    expectKept();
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
