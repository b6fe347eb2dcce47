#include "app/qt/SaverLaunch.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include <QEventLoop>

#include "app/CommandLine.h"
#include "app/CommandLineParser.h"
#include "app/DataModule.h"
#include "app/HooksPasswordGate.h"
#include "app/HostSystem.h"
#include "app/PasswordHooks.h"
#include "saver/qt/QtSaverWindow.h"
#include "saver/qt/X11SaverWindow.h"
#include "saver/qt/XcbConnection.h"
#include "util/ProgramMessage.h"

namespace tavones {
namespace {

std::optional<SaverWindowConfig> ConfigFor(const CommandLine& commandLine, const HostSystem& host) {
    const StartupState& startup = commandLine.Startup;
    SaverWindowConfig config;
    config.ProgramName = host.ProgramName();
    const char* frameLog = std::getenv("TAVONES_FRAME_LOG");
    config.LogFrames = frameLog != nullptr && std::strcmp(frameLog, "1") == 0;
    config.Seed = commandLine.Seed;
    config.ShowFrameRate = commandLine.ShowFrameRate;
    switch (commandLine.Display) {
        case SaverDisplay::Standard:
            if (startup.SaverMode == smPreview) {
                // No host window named: there is nothing to preview into.
                if (startup.ParentWindow == 0) return std::nullopt;
                config.Placement = SaverPlacement::Preview;
                config.Window = startup.ParentWindow;
            } else {
                config.Placement = SaverPlacement::FullScreen;
            }
            break;
        case SaverDisplay::HostWindow:
            config.Placement = SaverPlacement::HostWindow;
            config.Window = commandLine.DisplayWindow;
            break;
        case SaverDisplay::RootWindow:
            config.Placement = SaverPlacement::RootWindow;
            break;
        case SaverDisplay::OrdinaryWindow:
            config.Placement = SaverPlacement::OrdinaryWindow;
            break;
    }
    return config;
}

// The window the run drew into was destroyed by its owner: the run is
// finished and saved here and the process ends at once. Nobody is looking
// at a host window that has gone: no error box.
[[noreturn]] void EndAfterHostWindowGone(DataModule& data) {
    int status = 0;
    try {
        data.Finish();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavones-daro: %s.\n", error.what());
        status = 1;
    }
    std::fflush(nullptr);
    std::_Exit(status);
}

// The window to draw into does not exist (any more): nothing ran, so
// nothing is saved, and the caller hears why.
int NoSuchWindow(DataModule& data, const SaverWindowConfig& config) {
    // A preview's host may close its window before the preview starts: an
    // ordinary end, and the preview saves nothing anyway.
    if (config.Placement == SaverPlacement::Preview) return 0;
    char id[32];
    std::snprintf(id, sizeof id, "0x%lx", static_cast<unsigned long>(config.Window));
    const std::string what = config.Placement == SaverPlacement::RootWindow ? std::string("the root window")
                                                                            : std::string("the window ") + id;
    PrintProgramMessage(stderr, config.ProgramName, what + " does not exist");
    data.SaveNothing();
    return 2;
}

}  // namespace

bool WantsToolkitWindow(const CommandLine& commandLine, const EnvironmentVariable& variable) {
    auto isSet = [&variable](const char* name) {
        const char* value = variable(name);
        return value != nullptr && *value != '\0';
    };
    if (commandLine.Startup.SaverMode != smSaver || !isSet("DISPLAY")) return true;
    // Where the session would give the toolkit another window system, or
    // the user asked it for scaling, its window shows the run as asked.
    if (!NeedsX11(commandLine, variable("XSCREENSAVER_WINDOW"))) {
        const char* platform = variable("QT_QPA_PLATFORM");
        if (platform != nullptr && *platform != '\0' ? std::strncmp(platform, "xcb", 3) != 0 : isSet("WAYLAND_DISPLAY"))
            return true;
    }
    for (const char* scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_USE_PHYSICAL_DPI", "QT_FONT_DPI"})
        if (isSet(scaling)) return true;
    return false;
}

std::unique_ptr<XcbConnection> OpenDirectSaverDisplay(const CommandLine& commandLine, const HostSystem& host) {
    if (WantsToolkitWindow(commandLine, [](const char* name) -> const char* { return std::getenv(name); }))
        return nullptr;
    const std::optional<SaverWindowConfig> config = ConfigFor(commandLine, host);
    if (!config) return nullptr;
    std::unique_ptr<XcbConnection> x = XcbConnection::Open();
    if (!x || !X11SaverWindow::Suits(*config, *x)) return nullptr;
    return x;
}

int PrimaryMonitorWidth(XcbConnection& x) {
    const Rect primary = x.Monitors().front();
    return primary.Right - primary.Left;
}

int RunDirectSaverWindow(DataModule& data, const CommandLine& commandLine, HostSystem& host,
                         std::unique_ptr<XcbConnection> x) {
    const std::optional<SaverWindowConfig> config = ConfigFor(commandLine, host);
    if (!config) return 0;
    PasswordHooks hooks(data.Startup(), data.Platform());
    HooksPasswordGate gate(data.Startup(), hooks);
    X11SaverWindow window(std::move(x), data.CurrentSettings(), &gate, *config, host.Fonts(), host.LocalTime(),
                          host.Pages());
    if (!window.FormCreate()) return NoSuchWindow(data, *config);
    const X11SaverWindow::Ending ending = window.RunEventLoop();
    window.FormDestroy();
    if (ending == X11SaverWindow::Ending::HostWindowGone) EndAfterHostWindowGone(data);
    return 0;
}

int RunSaverWindow(DataModule& data, const CommandLine& commandLine, HostSystem& host) {
    const std::optional<SaverWindowConfig> config = ConfigFor(commandLine, host);
    if (!config) return 0;
    PasswordHooks hooks(data.Startup(), data.Platform());
    HooksPasswordGate gate(data.Startup(), hooks);
    QtSaverWindow window(data.CurrentSettings(), &gate, *config, host.Fonts(), host.LocalTime(), host.Pages());
    if (!window.FormCreate()) return NoSuchWindow(data, *config);

    QEventLoop loop;
    QObject::connect(&window, &QtSaverWindow::Closed, &loop, &QEventLoop::quit);
    QObject::connect(&window, &QtSaverWindow::HostWindowGone, &window, [&data, &window] {
        window.FormDestroy();
        EndAfterHostWindowGone(data);
    });
    loop.exec();
    window.FormDestroy();
    return 0;
}

bool NeedsX11(const CommandLine& commandLine, const char* xscreensaverWindow) {
    if (xscreensaverWindow != nullptr && *xscreensaverWindow != '\0') return true;
    return DrawsIntoForeignWindow(commandLine);
}

}  // namespace tavones
