#pragma once

#include "app/FrontEnd.h"

namespace tavones {

class HostSystem;

// The Windows front end: plain Win32 windows on the program's one thread.
class Win32FrontEnd final : public FrontEnd {
public:
    // `host` gives the saver window its fonts and clock; it must outlive
    // the front end.
    explicit Win32FrontEnd(HostSystem& host) : host_(host) {}

    bool CanOpenWindows() override { return true; }
    int RunSettingsDialog(DataModule& data) override;
    int RunSaver(DataModule& data, const CommandLine& commandLine) override;
    void ShowError(const std::string& message) override;
    int ScreenWidth() override;
    WindowHandle ForegroundWindow() override;

private:
    HostSystem& host_;
};

}  // namespace tavones
