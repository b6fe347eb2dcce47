#include "app/qt/QtFrontEnd.h"

#include <cstdio>
#include <cstdlib>

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QString>
#include <QtGlobal>

#include "app/CommandLine.h"
#include "app/qt/RunOptionsDialog.h"
#include "app/qt/SaverLaunch.h"
#include "saver/qt/XcbConnection.h"

namespace tavones {

namespace {
const char* const ApplicationTitle = "Tavones Daro";
}

QtFrontEnd::QtFrontEnd(int& argc, char** argv, HostSystem& host) : argc_(argc), argv_(argv), host_(host) {}

QtFrontEnd::~QtFrontEnd() = default;

QGuiApplication& QtFrontEnd::Application(std::optional<bool> wanted) {
    const bool widgets = wanted.value_or(wantsWidgets_);
    if (application_ && widgets && !widgets_) {
        // The saver ran without widgets and an error box follows it: only one
        // application may live at a time.
        application_.reset();
    }
    if (!application_) {
        // Preview and screen-saver hosts name X11 windows; only Qt's X11
        // platform can draw into them, whatever the session prefers.
        const char* display = std::getenv("DISPLAY");
        if (display != nullptr && *display != '\0' && needsX11_) qputenv("QT_QPA_PLATFORM", "xcb");
        // The saver takes no text: keys only end it. An input method would
        // load a plugin, and some connect to their own bus as well.
        if (!widgets) qputenv("QT_IM_MODULE", "none");
        if (widgets) {
            application_ = std::make_unique<QApplication>(argc_, argv_);
        } else {
            application_ = std::make_unique<QGuiApplication>(argc_, argv_);
        }
        widgets_ = widgets;
        QGuiApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
        QGuiApplication::setApplicationDisplayName(QString::fromUtf8(ApplicationTitle));
    }
    return *application_;
}

bool QtFrontEnd::CanOpenWindows() {
    // Qt ends the process when it cannot reach a display; ask first.
    if (application_) return true;
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

void QtFrontEnd::Prepare(const CommandLine& commandLine) {
    needsX11_ = NeedsX11(commandLine, std::getenv("XSCREENSAVER_WINDOW"));
    const tSaverMode mode = commandLine.Startup.SaverMode;
    wantsWidgets_ = mode != smSaver && mode != smPreview;
    directX_ = OpenDirectSaverDisplay(commandLine, host_);
}

int QtFrontEnd::RunSettingsDialog(DataModule& data) {
    Application();
    return RunOptionsDialog(data, ScreenWidth());
}

int QtFrontEnd::RunSaver(DataModule& data, const CommandLine& commandLine) {
    if (directX_) return RunDirectSaverWindow(data, commandLine, host_, std::move(directX_));
    Application();
    return RunSaverWindow(data, commandLine, host_);
}

void QtFrontEnd::ShowError(const std::string& message) {
    Application(true);
    QMessageBox::critical(nullptr, QString::fromUtf8(ApplicationTitle), QString::fromStdString(message));
}

int QtFrontEnd::ScreenWidth() {
    if (directX_) return PrimaryMonitorWidth(*directX_);
    Application();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().width() : 1024;
}

WindowHandle QtFrontEnd::ForegroundWindow() {
    // The desktop's active window (_NET_ACTIVE_WINDOW) on X11; none elsewhere.
    if (directX_) return directX_->ActiveWindow();
    Application();
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) return 0;
    const std::unique_ptr<XcbConnection> x = XcbConnection::Open();
    return x ? x->ActiveWindow() : 0;
}

}  // namespace tavones
