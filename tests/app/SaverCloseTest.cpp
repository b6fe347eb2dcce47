#include <gtest/gtest.h>

#include "FakePlatformServices.h"
#include "app/HooksPasswordGate.h"
#include "app/PasswordHooks.h"
#include "saver/CountingFrameRenderer.h"
#include "saver/SaverRun.h"
#include "store/Defaults.h"
#include "support/FakeClock.h"

namespace tavones {
namespace {

// The run loop asking the platform through the hooks, as the saver window
// wires them.
TEST(SaverCloseTest, RunLoopClosesByThePlatformsPasswordRules) {
    struct Case {
        const char* what;
        bool win95;
        tSaverMode mode;
        std::optional<bool> setting;
        std::optional<bool> verified;
        bool closes;
        std::size_t verifyCalls;
    };
    const Case cases[] = {
        {"linux: closes at once", false, smSaver, true, false, true, 0},
        {"win95 saver, verification refused: keeps running", true, smSaver, true, false, false, 1},
        {"win95 saver, verified", true, smSaver, true, true, true, 1},
        {"win95 saver, no password component: closes", true, smSaver, true, std::nullopt, true, 1},
        {"win95 saver, password off: never asks", true, smSaver, false, false, true, 0},
        {"win95 saver, setting unreadable: off as before", true, smSaver, std::nullopt, false, true, 0},
        {"win95 preview never asks", true, smPreview, true, false, true, 0},
    };
    for (const Case& c : cases) {
        FakePlatformServices platform;
        platform.Win95Family = c.win95;
        platform.UsePasswordSetting = c.setting;
        platform.VerifyAnswer = c.verified;
        StartupState startup;
        startup.SaverMode = c.mode;
        startup.IsWin95Family = c.win95;
        startup.IsPreview = c.mode == smPreview;
        PasswordHooks hooks(startup, platform);
        HooksPasswordGate gate(startup, hooks);
        Settings settings;
        RestoreDefaults(settings);
        FakeClock clock{1000};
        CountingFrameRenderer renderer;
        SaverRun run(settings, clock, renderer, &gate);
        run.InitRun(1);
        EXPECT_EQ(run.RequestClose(), c.closes) << c.what;
        EXPECT_EQ(platform.VerifyCalls.size(), c.verifyCalls) << c.what;
    }
}

TEST(SaverCloseTest, ThePasswordSettingIsReadAtEveryRequest) {
    FakePlatformServices platform;
    platform.VerifyAnswer = false;
    StartupState startup;
    startup.IsWin95Family = true;
    startup.SaverMode = smSaver;
    PasswordHooks hooks(startup, platform);
    HooksPasswordGate gate(startup, hooks);
    Settings settings;
    RestoreDefaults(settings);
    FakeClock clock{1000};
    CountingFrameRenderer renderer;
    SaverRun run(settings, clock, renderer, &gate);
    run.InitRun(1);
    platform.UsePasswordSetting = false;
    EXPECT_TRUE(run.RequestClose());
    platform.UsePasswordSetting = true;  // switched on while the saver runs
    EXPECT_FALSE(run.RequestClose());
    platform.UsePasswordSetting = std::nullopt;  // unreadable: the last value holds
    EXPECT_FALSE(run.RequestClose());
    EXPECT_EQ(platform.VerifyCalls.size(), 2u);
}

}  // namespace
}  // namespace tavones
