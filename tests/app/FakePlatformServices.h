#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/PlatformServices.h"

namespace tavones {

// A scriptable platform that records what it was asked.
class FakePlatformServices : public PlatformServices {
public:
    WindowHandle Foreground = 0;
    int ScreenWidth = 1024;
    bool Win95Family = false;
    std::string SystemDir;
    std::optional<bool> UsePasswordSetting;
    std::optional<bool> VerifyAnswer;

    int ForegroundQueries = 0;
    std::vector<bool> RunningFlagCalls;
    std::vector<WindowHandle> VerifyCalls;
    std::vector<WindowHandle> ChangeCalls;

    WindowHandle ForegroundWindow() override {
        ++ForegroundQueries;
        return Foreground;
    }
    int PrimaryScreenWidth() override { return ScreenWidth; }
    void SetScreenSaverRunning(bool running) override { RunningFlagCalls.push_back(running); }
    std::string ProgramDirectory() override { return "/opt/tavones/"; }
    bool IsWin95Family() override { return Win95Family; }
    std::string SystemDirectory() override { return SystemDir; }
    std::optional<bool> ReadScreenSaveUsePassword() override { return UsePasswordSetting; }
    std::optional<bool> VerifyScreenSavePassword(WindowHandle parent) override {
        VerifyCalls.push_back(parent);
        return VerifyAnswer;
    }
    void ChangeScreenSavePassword(WindowHandle parent) override { ChangeCalls.push_back(parent); }
};

}  // namespace tavones
