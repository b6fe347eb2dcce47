#include "app/linux/LinuxHostSystem.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "app/linux/LinuxPlatformServices.h"
#include "gfx/linux/FreeTypeFontSet.h"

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

bool LinuxHostSystem::IsTerminal(std::FILE* stream) { return ::isatty(::fileno(stream)) != 0; }

std::unique_ptr<PlatformServices> LinuxHostSystem::Services(FrontEnd* frontEnd, int fallbackScreenWidth) {
    return std::make_unique<LinuxPlatformServices>(frontEnd, fallbackScreenWidth);
}

std::unique_ptr<HostSystem> MakeHostSystem() { return std::make_unique<LinuxHostSystem>(); }

}  // namespace tavones
