#pragma once

#include <memory>
#include <optional>

#include <QApplication>

#include "app/FrontEnd.h"
#include "app/HostSystem.h"

namespace tavones {

class XcbConnection;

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
    // The application for windows: with widgets (the dialogs, the error
    // box) or without (the saver, which then loads and touches less); as
    // the run's mode wants, unless `widgets` says.
    QGuiApplication& Application(std::optional<bool> widgets = std::nullopt);

    int& argc_;
    char** argv_;
    HostSystem& host_;
    std::unique_ptr<QGuiApplication> application_;
    bool widgets_ = false;      // what application_ has
    bool wantsWidgets_ = true;  // what the run's mode needs, decided by Prepare
    bool needsX11_ = false;     // decided by Prepare, used when the application is made
    // The X server when the saver's window goes onto it with no toolkit
    // (decided by Prepare): no application is made at all then.
    std::unique_ptr<XcbConnection> directX_;
};

}  // namespace tavones
