#include "app/win32/Win32SaverLaunch.h"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "app/CommandLine.h"
#include "app/DataModule.h"
#include "app/HooksPasswordGate.h"
#include "app/HostSystem.h"
#include "app/PasswordHooks.h"
#include "saver/win32/Win32SaverWindow.h"

namespace tavones {
namespace {

// None when there is nothing to run in: a preview without a host window.
std::optional<Win32SaverWindow::Config> ConfigFor(const CommandLine& commandLine, const HostSystem& host) {
    const StartupState& startup = commandLine.Startup;
    Win32SaverWindow::Config config;
    config.ProgramName = host.ProgramName();
    config.Seed = commandLine.Seed;
    config.ShowFrameRate = commandLine.ShowFrameRate;
    if (startup.SaverMode == smPreview) {
        if (startup.ParentWindow == 0) return std::nullopt;
        config.Placement = SaverPlacement::Preview;
        config.Parent = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(startup.ParentWindow));
    } else {
        config.Placement = SaverPlacement::FullScreen;
    }
    return config;
}

}  // namespace

int RunSaverWindow(DataModule& data, const CommandLine& commandLine, HostSystem& host) {
    const std::optional<Win32SaverWindow::Config> config = ConfigFor(commandLine, host);
    if (!config) return 0;
    PasswordHooks hooks(data.Startup(), data.Platform());
    HooksPasswordGate gate(data.Startup(), hooks);
    Win32SaverWindow window(data.CurrentSettings(), &gate, *config, host.Fonts(), host.LocalTime());
    // A host window that is not (or no longer) a window: nothing ran.
    if (!window.FormCreate()) return 0;
    window.RunMessageLoop();
    window.FormDestroy();
    return 0;
}

}  // namespace tavones
