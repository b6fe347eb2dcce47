#include "app/qt/SaverLaunch.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include <QEventLoop>

#include "app/CommandLine.h"
#include "app/CommandLineParser.h"
#include "app/DataModule.h"
#include "app/HooksPasswordGate.h"
#include "app/HostSystem.h"
#include "app/PasswordHooks.h"
#include "saver/qt/QtSaverWindow.h"

namespace tavones {
namespace {

std::optional<QtSaverWindow::Config> ConfigFor(const CommandLine& commandLine, const HostSystem& host) {
    const StartupState& startup = commandLine.Startup;
    QtSaverWindow::Config config;
    config.ProgramName = host.ProgramName();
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

}  // namespace

int RunSaverWindow(DataModule& data, const CommandLine& commandLine, HostSystem& host) {
    const std::optional<QtSaverWindow::Config> config = ConfigFor(commandLine, host);
    if (!config) return 0;
    PasswordHooks hooks(data.Startup(), data.Platform());
    HooksPasswordGate gate(data.Startup(), hooks);
    QtSaverWindow window(data.CurrentSettings(), &gate, *config, host.Fonts(), host.LocalTime(), host.Pages());
    // A host window that is already gone: nothing ran, the run ends.
    if (!window.FormCreate()) return 0;

    QEventLoop loop;
    QObject::connect(&window, &QtSaverWindow::Closed, &loop, &QEventLoop::quit);
    QObject::connect(&window, &QtSaverWindow::HostWindowGone, &window, [&data, &window] {
        window.FormDestroy();
        int status = 0;
        try {
            data.Finish();
        } catch (const std::exception& error) {
            // Nobody is looking at a host window that has gone: no error box.
            std::fprintf(stderr, "tavones-daro: %s.\n", error.what());
            status = 1;
        }
        std::fflush(nullptr);
        std::_Exit(status);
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
