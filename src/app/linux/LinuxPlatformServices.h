#pragma once

#include "app/PlatformServices.h"

namespace tavones {

class FrontEnd;

// Linux: never the Windows 95 family, so the password hooks answer "close"
// and change nothing; the screen-saver-running flag does not exist. Window
// facts come from the front end when there is one.
class LinuxPlatformServices : public PlatformServices {
public:
    // `frontEnd` may be null (core-only build): then there is no foreground
    // window and the screen is `fallbackScreenWidth` pixels wide.
    explicit LinuxPlatformServices(FrontEnd* frontEnd, int fallbackScreenWidth = 1024)
        : frontEnd_(frontEnd), fallbackScreenWidth_(fallbackScreenWidth) {}

    WindowHandle ForegroundWindow() override;
    int PrimaryScreenWidth() override;
    void SetScreenSaverRunning(bool) override {}
    std::string ProgramDirectory() override;
    bool IsWin95Family() override { return false; }
    std::string SystemDirectory() override { return {}; }
    std::optional<bool> ReadScreenSaveUsePassword() override { return std::nullopt; }
    std::optional<bool> VerifyScreenSavePassword(WindowHandle) override { return std::nullopt; }
    void ChangeScreenSavePassword(WindowHandle) override {}

private:
    FrontEnd* frontEnd_;
    int fallbackScreenWidth_;
};

}  // namespace tavones
