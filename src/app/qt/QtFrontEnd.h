#pragma once

#include <memory>

#include <QApplication>

#include "app/FrontEnd.h"
#include "app/HostSystem.h"

namespace tavones {

// The Linux front end. The QApplication is made on first need, so runs that
// never open a window (--headless, --help) work without a display.
class QtFrontEnd : public FrontEnd {
public:
    // argc and argv must outlive the front end, as QApplication requires;
    // `host` gives the saver window its fonts and clock.
    QtFrontEnd(int& argc, char** argv, HostSystem& host);
    ~QtFrontEnd() override;

    bool CanOpenWindows() override;
    void Prepare(const CommandLine& commandLine) override;
    int RunSettingsDialog(DataModule& data) override;
    int RunSaver(DataModule& data, const CommandLine& commandLine) override;
    void ShowError(const std::string& message) override;
    int ScreenWidth() override;
    WindowHandle ForegroundWindow() override;

private:
    QApplication& Application();

    int& argc_;
    char** argv_;
    HostSystem& host_;
    std::unique_ptr<QApplication> application_;
    bool needsX11_ = false;  // decided by Prepare, used when the application is made
};

}  // namespace tavones
