#include "store/SettingsPath.h"

namespace tavones {
namespace {

bool IsAbsolute(const std::optional<std::string>& path) { return path && !path->empty() && path->front() == '/'; }

// "/" becomes empty, so that appending "/name" gives "/name".
std::string WithoutTrailingSlashes(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::optional<std::string> DefaultSettingsFilePath(const std::optional<std::string>& xdgConfigHome,
                                                   const std::optional<std::string>& home) {
    std::string configFolder;
    if (IsAbsolute(xdgConfigHome))
        configFolder = WithoutTrailingSlashes(*xdgConfigHome);
    else if (IsAbsolute(home))
        configFolder = WithoutTrailingSlashes(*home) + "/.config";
    else
        return std::nullopt;
    return configFolder + "/zandrel/Tavones Daro.ini";
}

}  // namespace tavones
