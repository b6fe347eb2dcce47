#include <gtest/gtest.h>

#include "FakePlatformServices.h"
#include "app/PasswordHooks.h"

namespace tavones {
namespace {

TEST(PasswordHooks, CloseDecision) {
    struct Case {
        const char* what;
        bool win95;
        tSaverMode mode;
        std::optional<bool> setting;
        std::optional<bool> verified;
        bool mayClose;
        std::size_t verifyCalls;
    };
    const Case cases[] = {
        {"win95, saver, on, refused", true, smSaver, true, false, false, 1},
        {"win95, saver, on, verified", true, smSaver, true, true, true, 1},
        {"win95, saver, on, no component", true, smSaver, true, std::nullopt, true, 1},
        {"win95, saver, off", true, smSaver, false, false, true, 0},
        {"win95, saver, setting missing", true, smSaver, std::nullopt, false, true, 0},
        {"win95, preview, on", true, smPreview, true, false, true, 0},
        {"linux, saver, on", false, smSaver, true, false, true, 0},
    };
    for (const auto& c : cases) {
        FakePlatformServices platform;
        platform.UsePasswordSetting = c.setting;
        platform.VerifyAnswer = c.verified;
        StartupState startup;
        startup.IsWin95Family = c.win95;
        startup.SaverMode = c.mode;
        PasswordHooks hooks(startup, platform);
        EXPECT_EQ(hooks.MayClose(), c.mayClose) << c.what;
        EXPECT_EQ(platform.VerifyCalls.size(), c.verifyCalls) << c.what;
    }
}

TEST(PasswordHooks, TheSettingIsReadAtEveryRequest) {
    FakePlatformServices platform;
    StartupState startup;
    startup.IsWin95Family = true;
    startup.SaverMode = smSaver;
    platform.VerifyAnswer = false;
    PasswordHooks hooks(startup, platform);
    platform.UsePasswordSetting = false;
    EXPECT_TRUE(hooks.MayClose());
    platform.UsePasswordSetting = true;  // switched on while the saver runs
    EXPECT_FALSE(hooks.MayClose());
    platform.UsePasswordSetting = std::nullopt;  // unreadable: keeps the last value
    EXPECT_FALSE(hooks.MayClose());
    EXPECT_TRUE(hooks.UsePassword());
}

TEST(PasswordHooks, ChangeOnlyInTheWin95Family) {
    FakePlatformServices platform;
    StartupState startup;
    startup.SaverMode = smChangePassword;
    startup.ParentWindow = 42;
    PasswordHooks onLinux(startup, platform);
    onLinux.ChangeSaverPassword();
    EXPECT_TRUE(platform.ChangeCalls.empty());
    startup.IsWin95Family = true;
    PasswordHooks win95(startup, platform);
    win95.ChangeSaverPassword();
    EXPECT_EQ(platform.ChangeCalls, std::vector<WindowHandle>{42});
}

}  // namespace
}  // namespace tavones
