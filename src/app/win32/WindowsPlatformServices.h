#pragma once

#include "app/PlatformServices.h"

namespace tavones {

class FrontEnd;

// Windows as the start-up and password rules ask it: the screen-saver
// running flag through SystemParametersInfo, the version query, the
// password components PASSWORD.CPL and MPR.DLL loaded from the system
// folder for the moment of each call. Window facts come from the front end
// when there is one.
class WindowsPlatformServices final : public PlatformServices {
public:
    // `frontEnd` may be null: then the foreground window is the system's
    // and the screen is `fallbackScreenWidth` pixels wide (0: the system's).
    WindowsPlatformServices(FrontEnd* frontEnd, int fallbackScreenWidth)
        : frontEnd_(frontEnd), fallbackScreenWidth_(fallbackScreenWidth) {}

    WindowHandle ForegroundWindow() override;
    int PrimaryScreenWidth() override;
    void SetScreenSaverRunning(bool running) override;
    std::string ProgramDirectory() override;
    bool IsWin95Family() override;
    std::string SystemDirectory() override;
    std::optional<bool> ReadScreenSaveUsePassword() override;
    std::optional<bool> VerifyScreenSavePassword(WindowHandle parent) override;
    void ChangeScreenSavePassword(WindowHandle parent) override;

private:
    FrontEnd* frontEnd_;
    int fallbackScreenWidth_;
};

}  // namespace tavones
