#include "app/linux/LinuxHostSystem.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "app/linux/LinuxPlatformServices.h"
#include "gfx/linux/FreeTypeFontSet.h"
#include "store/SettingsFile.h"
#include "store/SettingsPath.h"

namespace tavones {

std::unique_ptr<TextRenderer> FreeTypeFontSource::OpenFonts() { return std::make_unique<FreeTypeFontSet>(); }

std::optional<std::string> LinuxHostSystem::HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return std::string(home);
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr)
        return std::string(found->pw_dir);
    return std::nullopt;
}

std::unique_ptr<SettingsStore> LinuxHostSystem::DefaultSettings() {
    const char* xdgConfigHome = std::getenv("XDG_CONFIG_HOME");
    const std::optional<std::string> path = DefaultSettingsFilePath(
        xdgConfigHome != nullptr ? std::optional<std::string>(xdgConfigHome) : std::nullopt, HomeFolder());
    if (!path) return nullptr;
    return std::make_unique<SettingsFile>(*path, files_);
}

bool LinuxHostSystem::IsTerminal(std::FILE* stream) { return ::isatty(::fileno(stream)) != 0; }

std::unique_ptr<PlatformServices> LinuxHostSystem::Services(FrontEnd* frontEnd, int fallbackScreenWidth) {
    return std::make_unique<LinuxPlatformServices>(frontEnd, fallbackScreenWidth);
}

std::unique_ptr<HostSystem> MakeHostSystem() { return std::make_unique<LinuxHostSystem>(); }

}  // namespace tavones
