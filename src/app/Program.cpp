#include "app/Program.h"

#include <pwd.h>
#include <unistd.h>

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
#include "app/LinuxPlatformServices.h"
#include "app/PasswordHooks.h"
#include "gfx/FontError.h"
#include "gfx/FreeTypeFontSet.h"
#include "store/ImageList.h"
#include "store/MemorySettingsStore.h"
#include "store/PictureContactSheet.h"
#include "store/PosixFileSystem.h"
#include "store/SettingsError.h"
#include "store/SettingsFile.h"
#include "store/SettingsPath.h"

namespace tavones {
namespace {

std::optional<std::string> ReadEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

// $HOME, else the home folder of the password database.
std::optional<std::string> HomeFolder() {
    if (auto home = ReadEnvironment("HOME"); home && !home->empty()) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr)
        return std::string(found->pw_dir);
    return std::nullopt;
}

// --settings FILE, else the default settings file; none when there is no
// home folder to keep it in.
std::optional<std::string> SettingsPath(const CommandLine& commandLine) {
    if (!commandLine.SettingsFile.empty()) return commandLine.SettingsFile;
    return DefaultSettingsFilePath(ReadEnvironment("XDG_CONFIG_HOME"), HomeFolder());
}

std::unique_ptr<SettingsStore> OpenStore(const std::optional<std::string>& path, FileSystem& fileSystem) {
    if (path) return std::make_unique<SettingsFile>(*path, fileSystem);
    std::fputs("tavones-daro: no home folder; settings will not be kept\n", stderr);
    return std::make_unique<MemorySettingsStore>();
}

// --contact-sheet FILE.png: 0 when written, 1 with a message otherwise.
int WriteContactSheetFile(const std::string& path) {
    try {
        const ImageList pictures;
        FreeTypeFontSet fonts;
        std::string error;
        if (!WriteContactSheet(pictures, fonts, path, &error)) {
            std::fprintf(stderr, "tavones-daro: %s\n", error.c_str());
            return 1;
        }
        return 0;
    } catch (const FontError& error) {
        std::fprintf(stderr, "tavones-daro: %s\n", error.what());
        return 1;
    }
}

}  // namespace

int RunProgram(int argc, char** argv, FrontEnd* frontEnd) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);

    CommandLine commandLine;
    try {
        commandLine = ParseArguments(args, ReadEnvironment);
    } catch (const CommandLineError& error) {
        std::fprintf(stderr, "tavones-daro: %s (try --help)\n", error.what());
        return 2;
    }
    if (commandLine.ShowHelp) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (commandLine.ShowVersion) {
        std::puts("Tavones Daro " TAVONES_VERSION);
        return 0;
    }
    if (!commandLine.ContactSheetFile.empty()) return WriteContactSheetFile(commandLine.ContactSheetFile);

    PosixFileSystem fileSystem;
    const std::optional<std::string> settingsPath = SettingsPath(commandLine);

    if (commandLine.Headless) {
        HeadlessOptions options = *commandLine.Headless;
        options.SettingsFile = settingsPath.value_or(std::string());
        // The screen is the laid-out size: its width scales missing starting counts.
        LinuxPlatformServices headlessPlatform(nullptr, options.Width);
        DataModule data(commandLine.Startup, headlessPlatform, OpenStore(settingsPath, fileSystem), options.Width,
                        options.Save);
        data.ApplyOverrides(commandLine.SettingOverrides);
        const int status = RunHeadless(options, data.CurrentSettings(), stdout, stderr);
        try {
            data.Finish();
        } catch (const SettingsError& error) {
            std::fprintf(stderr, "tavones-daro: %s.\n", error.what());
            return 1;
        }
        return status;
    }

    if (frontEnd == nullptr || !frontEnd->CanOpenWindows()) {
        std::fputs("tavones-daro: no windows can be shown (no display, or a build without them); "
                   "only --headless and --contact-sheet work\n",
                   stderr);
        return 2;
    }

    // Before anything asks the window system: the front end may pick it by
    // the command line.
    frontEnd->Prepare(commandLine);
    LinuxPlatformServices platform(frontEnd);
    RecordOwnerWindow(commandLine, platform);
    const StartupState& startup = commandLine.Startup;
    DataModule data(startup, platform, OpenStore(settingsPath, fileSystem), platform.PrimaryScreenWidth(),
                    !startup.IsPreview);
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
        frontEnd->ShowError(std::string(error.what()) + ".");
        return status != 0 ? status : 1;
    }
    return status;
}

}  // namespace tavones
