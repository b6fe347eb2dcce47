#include <gtest/gtest.h>
#include <windows.h>

#include <optional>

#include "app/win32/WindowsPlatformServices.h"

namespace tavones {
namespace {

TEST(WindowsPlatformServices, AnswersForA64BitSystem) {
    WindowsPlatformServices services(nullptr, 1280);
    EXPECT_FALSE(services.IsWin95Family());  // no such 64-bit system
    EXPECT_EQ(services.PrimaryScreenWidth(), 1280);
    const std::string system = services.SystemDirectory();
    ASSERT_FALSE(system.empty());
    EXPECT_EQ(system.back(), '\\');
    const std::string program = services.ProgramDirectory();
    ASSERT_FALSE(program.empty());
    EXPECT_EQ(program.back(), '\\');
    // The Windows 95 family's password components are not there: the
    // verification has no answer and the change does nothing.
    EXPECT_EQ(services.VerifyScreenSavePassword(0), std::nullopt);
    services.ChangeScreenSavePassword(0);
    services.SetScreenSaverRunning(true);
    services.SetScreenSaverRunning(false);
}

// The user's "use a password" value: a 32-bit number; anything else is
// unreadable and leaves the caller's answer as it was.
TEST(WindowsPlatformServices, ReadsTheUsePasswordSettingAsANumber) {
    HKEY desktop = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\desktop", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                &desktop, nullptr),
              ERROR_SUCCESS);
    // Kept to be put back: the test runs in the user's own registry.
    BYTE saved[64] = {};
    DWORD savedType = 0, savedSize = sizeof saved;
    const bool had =
        ::RegQueryValueExW(desktop, L"ScreenSaveUsePassword", nullptr, &savedType, saved, &savedSize) == ERROR_SUCCESS;

    WindowsPlatformServices services(nullptr, 1024);
    const DWORD on = 1, off = 0;
    ::RegSetValueExW(desktop, L"ScreenSaveUsePassword", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&on), sizeof on);
    EXPECT_EQ(services.ReadScreenSaveUsePassword(), true);
    ::RegSetValueExW(desktop, L"ScreenSaveUsePassword", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&off), sizeof off);
    EXPECT_EQ(services.ReadScreenSaveUsePassword(), false);
    ::RegSetValueExW(desktop, L"ScreenSaveUsePassword", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"1"), 4);
    EXPECT_EQ(services.ReadScreenSaveUsePassword(), std::nullopt);
    ::RegDeleteValueW(desktop, L"ScreenSaveUsePassword");
    EXPECT_EQ(services.ReadScreenSaveUsePassword(), false);

    if (had) ::RegSetValueExW(desktop, L"ScreenSaveUsePassword", 0, savedType, saved, savedSize);
    ::RegCloseKey(desktop);
}

}  // namespace
}  // namespace tavones
