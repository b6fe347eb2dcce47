#include "app/Program.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLineError.h"
#include "app/CommandLineParser.h"
#include "app/DataModule.h"
#include "app/FrontEnd.h"
#include "app/HeadlessRunner.h"
#include "app/HostSystem.h"
#include "app/PasswordHooks.h"
#include "app/PlatformServices.h"
#include "app/SaverDisplay.h"
#include "gfx/FontError.h"
#include "gfx/FontSource.h"
#include "pictures/ImageList.h"
#include "pictures/PictureContactSheet.h"
#include "store/MemorySettingsStore.h"
#include "store/SettingsError.h"
#include "store/SettingsFile.h"
#include "util/ProgramMessage.h"

namespace tavones {
namespace {

std::optional<std::string> ReadEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

// --settings FILE, else where this system keeps the user's settings; in
// memory only when there is no such place.
std::unique_ptr<SettingsStore> OpenStore(const CommandLine& commandLine, HostSystem& host, std::FILE* err) {
    if (!commandLine.SettingsFile.empty())
        return std::make_unique<SettingsFile>(commandLine.SettingsFile, host.Files());
    if (std::unique_ptr<SettingsStore> store = host.DefaultSettings()) return store;
    PrintProgramMessage(err, host.ProgramName(), "no home folder; settings will not be kept");
    return std::make_unique<MemorySettingsStore>();
}

// --contact-sheet FILE.png: 0 when written, 1 with a message otherwise.
int WriteContactSheetFile(const std::string& path, HostSystem& host, std::FILE* err) {
    try {
        const ImageList pictures;
        const std::unique_ptr<TextRenderer> fonts = host.Fonts().OpenFonts();
        std::string error;
        if (!WriteContactSheet(pictures, *fonts, host.Png(), path, &error)) {
            PrintProgramMessage(err, host.ProgramName(), error);
            return 1;
        }
        return 0;
    } catch (const FontError& error) {
        PrintProgramMessage(err, host.ProgramName(), error.what());
        return 1;
    }
}

// Stored values the load could not read: said, but no run stops for them.
void ReportUnreadSettings(const Settings& settings, HostSystem& host, std::FILE* err) {
    for (const UnreadSetting& missed : settings.Unread)
        PrintProgramMessage(err, host.ProgramName(), missed.Message + "; its default is used");
}

}  // namespace

int RunProgram(int argc, char** argv, HostSystem& host, FrontEnd* frontEnd, ProgramStreams streams) {
    std::FILE* const out = streams.Out;
    std::FILE* const err = streams.Err;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);

    CommandLine commandLine;
    try {
        commandLine = ParseArguments(args, ReadEnvironment);
    } catch (const CommandLineError& error) {
        PrintProgramMessage(err, host.ProgramName(), std::string(error.what()) + " (try --help)");
        return 2;
    }
    if (commandLine.ShowHelp) {
        std::fputs(UsageText(host).c_str(), out);
        return 0;
    }
    if (commandLine.ShowVersion) {
        std::fputs("Tavones Daro " TAVONES_VERSION "\n", out);
        return 0;
    }
    if (!commandLine.ContactSheetFile.empty()) return WriteContactSheetFile(commandLine.ContactSheetFile, host, err);
    // Drawing into X11 windows and an ordinary window is for systems that
    // have them: a command-line error, said before any settings are touched.
    if (!host.HasDisplayOptions() && commandLine.Display != SaverDisplay::Standard) {
        PrintProgramMessage(err, host.ProgramName(), "--window, --window-id and --root are not available on Windows");
        return 2;
    }

    if (commandLine.Headless) {
        HeadlessOptions options = *commandLine.Headless;
        // The screen is the laid-out size: its width scales missing starting counts.
        const std::unique_ptr<PlatformServices> headlessPlatform = host.Services(nullptr, options.Width);
        DataModule data(commandLine.Startup, *headlessPlatform, OpenStore(commandLine, host, err), options.Width,
                        options.Save);
        ReportUnreadSettings(data.CurrentSettings(), host, err);
        data.ApplyOverrides(commandLine.SettingOverrides);
        const int status = RunHeadless(options, data.CurrentSettings(), host, out, err);
        try {
            data.Finish();
        } catch (const SettingsError& error) {
            PrintProgramMessage(err, host.ProgramName(), std::string(error.what()) + ".");
            return 1;
        }
        return status;
    }

    // The password change needs no window: it runs (load, the system's
    // change, save) with or without a display.
    const bool changePassword = commandLine.Startup.SaverMode == smChangePassword;
    if (frontEnd != nullptr && !frontEnd->CanOpenWindows()) frontEnd = nullptr;
    if (frontEnd == nullptr && !changePassword) {
        PrintProgramMessage(err, host.ProgramName(),
                            "no windows can be shown (no display, or a build without them); "
                            "only --headless and --contact-sheet work");
        return 2;
    }

    // Before anything asks the window system: the front end may pick it by
    // the command line.
    if (frontEnd != nullptr) frontEnd->Prepare(commandLine);
    const std::unique_ptr<PlatformServices> platform = host.Services(frontEnd, 1024);
    RecordOwnerWindow(commandLine, *platform);
    const StartupState& startup = commandLine.Startup;
    DataModule data(startup, *platform, OpenStore(commandLine, host, err), platform->PrimaryScreenWidth(),
                    !startup.IsPreview);
    // The preview, restarted often by its host, keeps quiet; the dialog
    // shows them itself.
    const bool dialog = startup.SaverMode == smSettings || startup.SaverMode == smHostSettings;
    if (!startup.IsPreview && !dialog) ReportUnreadSettings(data.CurrentSettings(), host, err);
    data.ApplyOverrides(commandLine.SettingOverrides);
    int status = 0;
    switch (startup.SaverMode) {
        case smSettings:
        case smHostSettings:
            status = frontEnd->RunSettingsDialog(data);
            break;
        case smSaver:
        case smPreview:
            status = frontEnd->RunSaver(data, commandLine);
            break;
        case smChangePassword: {
            PasswordHooks hooks(data.Startup(), data.Platform());
            hooks.ChangeSaverPassword();
            break;
        }
    }
    try {
        data.Finish();
    } catch (const SettingsError& error) {
        // A host that owns the screen and the input (a screen-saver host's
        // window, the root window) may show it to nobody, and an error box
        // would wait there for ever: those runs, and runs without windows,
        // report on stderr and in the exit status only.
        const bool hostOwnsInput =
            commandLine.Display == SaverDisplay::HostWindow || commandLine.Display == SaverDisplay::RootWindow;
        if (frontEnd == nullptr || hostOwnsInput) {
            PrintProgramMessage(err, host.ProgramName(), std::string(error.what()) + ".");
        } else {
            frontEnd->ShowError(std::string(error.what()) + ".");
        }
        return status != 0 ? status : 1;
    }
    return status;
}

}  // namespace tavones
