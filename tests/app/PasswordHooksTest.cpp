#include <gtest/gtest.h>

#include "FakePlatformServices.h"
#include "app/PasswordHooks.h"

namespace tavones {
namespace {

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
