#include <gtest/gtest.h>

#include "about/win32/WindowsAboutServices.h"

namespace tavones {
namespace {

TEST(WindowsAboutServices, HandsOnlyWebAndMailLinksToTheShell) {
    for (const char* url : {"http://zandrel.example/", "HTTPS://x", "mailto:a@b?subject=x"})
        EXPECT_TRUE(IsShellSafeUrl(url)) << url;
    for (const char* url : {"", "C:\\Windows\\notepad.exe", "file:///C:/x.exe", "cmd /c exit", "\\\\server\\share",
                            " http://x", "javascript:alert(1)"})
        EXPECT_FALSE(IsShellSafeUrl(url)) << url;
    WindowsAboutServices services;
    EXPECT_FALSE(services.OpenUrl("C:\\Windows\\notepad.exe"));
}

TEST(WindowsAboutServices, ReadsTheSystemsFacts) {
    WindowsAboutServices services;
    const LocalDateTime now = services.Now();
    EXPECT_GE(now.year, 2020);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_FALSE(services.DateSeparator().empty());
    EXPECT_FALSE(services.TimeSeparator().empty());
    services.OwnerName();  // whatever the prefix holds; must not fail
    services.OrganizationName();
}

}  // namespace
}  // namespace tavones
