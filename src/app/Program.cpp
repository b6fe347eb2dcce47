#include "app/Program.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLineError.h"
#include "app/CommandLineParser.h"
#include "app/FrontEnd.h"
#include "app/HeadlessRunner.h"
#include "app/LinuxPlatformServices.h"
#include "store/Defaults.h"

namespace tavones {
namespace {

std::optional<std::string> ReadEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace

int RunProgram(int argc, char** argv, FrontEnd* frontEnd) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    LinuxPlatformServices platform(frontEnd);

    CommandLine commandLine;
    try {
        commandLine = ParseArguments(args, ReadEnvironment, platform);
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
    if (commandLine.Headless) {
        // Until the settings file backend is in place the run starts from the
        // defaults, as a first start with a missing file would.
        Settings settings;
        RestoreDefaults(settings);
        for (int i = 0; i < SpeciesCount; ++i) {
            auto& record = settings.CreatureProperties[static_cast<std::size_t>(i)];
            record.StartingCount = ScaledStartingCount(record.StartingCount, commandLine.Headless->Width);
        }
        settings.SettingsLoaded = true;
        if (commandLine.Headless->Save)
            std::fputs("tavones-daro: saving settings is not available in this build; --save ignored\n", stderr);
        return RunHeadless(*commandLine.Headless, settings, stdout, stderr);
    }
    if (!commandLine.ContactSheetFile.empty()) {
        std::fputs("tavones-daro: the contact sheet is not built yet\n", stderr);
        return 2;
    }
    if (frontEnd == nullptr) {
        std::fputs("tavones-daro: this build has no windows; only --headless and --contact-sheet work\n", stderr);
        return 2;
    }
    std::fputs("tavones-daro: this mode is not built yet\n", stderr);
    return 2;
}

}  // namespace tavones
