#include "IncludeRules.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <set>

namespace tavones {
namespace {

// Each area with every area it may include (its own included).
const std::map<std::string, std::set<std::string>, std::less<>>& Reachable() {
    static const std::map<std::string, std::set<std::string>, std::less<>> areas = {
        {"util", {"util"}},
        {"gfx", {"gfx", "util"}},
        {"store", {"store", "gfx", "util"}},
        {"pictures", {"pictures", "store", "gfx", "util"}},
        {"sim", {"sim", "store", "gfx", "util"}},
        {"saver", {"saver", "sim", "pictures", "store", "gfx", "util"}},
        {"options", {"options", "pictures", "store", "gfx", "util"}},
        {"about", {"about", "gfx", "util"}},
        {"app", {"app", "saver", "options", "about", "sim", "pictures", "store", "gfx", "util"}},
    };
    return areas;
}

constexpr std::array<std::string_view, 3> PlatformFolders = {"qt", "linux", "win32"};

// The C++20 standard library, C compatibility headers included.
constexpr std::string_view StandardHeaders[] = {"algorithm",
                                                "any",
                                                "array",
                                                "atomic",
                                                "barrier",
                                                "bit",
                                                "bitset",
                                                "cassert",
                                                "cctype",
                                                "cerrno",
                                                "cfenv",
                                                "cfloat",
                                                "charconv",
                                                "chrono",
                                                "cinttypes",
                                                "climits",
                                                "clocale",
                                                "cmath",
                                                "codecvt",
                                                "compare",
                                                "complex",
                                                "concepts",
                                                "condition_variable",
                                                "coroutine",
                                                "csetjmp",
                                                "csignal",
                                                "cstdarg",
                                                "cstddef",
                                                "cstdint",
                                                "cstdio",
                                                "cstdlib",
                                                "cstring",
                                                "ctime",
                                                "cuchar",
                                                "cwchar",
                                                "cwctype",
                                                "deque",
                                                "exception",
                                                "execution",
                                                "filesystem",
                                                "format",
                                                "forward_list",
                                                "fstream",
                                                "functional",
                                                "future",
                                                "initializer_list",
                                                "iomanip",
                                                "ios",
                                                "iosfwd",
                                                "iostream",
                                                "istream",
                                                "iterator",
                                                "latch",
                                                "limits",
                                                "list",
                                                "locale",
                                                "map",
                                                "memory",
                                                "memory_resource",
                                                "mutex",
                                                "new",
                                                "numbers",
                                                "numeric",
                                                "optional",
                                                "ostream",
                                                "queue",
                                                "random",
                                                "ranges",
                                                "ratio",
                                                "regex",
                                                "scoped_allocator",
                                                "semaphore",
                                                "set",
                                                "shared_mutex",
                                                "source_location",
                                                "span",
                                                "sstream",
                                                "stack",
                                                "stdexcept",
                                                "stop_token",
                                                "streambuf",
                                                "string",
                                                "string_view",
                                                "syncstream",
                                                "system_error",
                                                "thread",
                                                "tuple",
                                                "type_traits",
                                                "typeindex",
                                                "typeinfo",
                                                "unordered_map",
                                                "unordered_set",
                                                "utility",
                                                "valarray",
                                                "variant",
                                                "vector",
                                                "version"};

bool IsStandard(std::string_view header) {
    return std::find(std::begin(StandardHeaders), std::end(StandardHeaders), header) != std::end(StandardHeaders);
}

bool IsToolkit(std::string_view header) {
    return (header.size() > 1 && header[0] == 'Q' && header[1] >= 'A' && header[1] <= 'Z') ||
           header.starts_with("Qt") || header.starts_with("qt");
}

bool IsWindows(std::string_view header) {
    static constexpr std::array<std::string_view, 16> names = {
        "windows.h", "windowsx.h", "winreg.h",   "winuser.h", "wingdi.h",   "commctrl.h", "commdlg.h", "shellapi.h",
        "shlobj.h",  "mapi.h",     "mmsystem.h", "objbase.h", "wincodec.h", "scrnsave.h", "winbase.h", "tchar.h"};
    std::string lower(header);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return std::find(names.begin(), names.end(), lower) != names.end();
}

struct Place {
    std::string Area;
    std::string Folder;  // empty: the core
};

// "saver/qt/X.h" -> {saver, qt}; "saver/X.h" -> {saver, ""}.
std::optional<Place> PlaceOf(std::string_view path) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    Place place{std::string(path.substr(0, slash)), {}};
    if (!Reachable().contains(place.Area)) return std::nullopt;
    const std::string_view rest = path.substr(slash + 1);
    const auto next = rest.find('/');
    if (next != std::string_view::npos) place.Folder = std::string(rest.substr(0, next));
    return place;
}

}  // namespace

std::optional<std::string> IncludeViolation(std::string_view path, std::string_view header, bool angled, bool isAsset) {
    const std::optional<Place> from = PlaceOf(path);
    if (!from) return "is outside every area";
    if (!from->Folder.empty() &&
        std::find(PlatformFolders.begin(), PlatformFolders.end(), from->Folder) == PlatformFolders.end())
        return "is in an unknown folder '" + from->Folder + "/'";

    if (angled) {
        if (IsToolkit(header) && from->Folder != "qt") return "includes a toolkit header outside a qt/ folder";
        if (IsWindows(header) && from->Folder != "win32") return "includes a Windows header outside a win32/ folder";
        if (from->Folder.empty() && !IsStandard(header))
            return "includes a header that is not standard C++ in the core";
        return std::nullopt;
    }

    const std::optional<Place> to = PlaceOf(header);
    if (!to) {
        if (isAsset) return std::nullopt;
        return "includes a header of no area";
    }
    if (!Reachable().find(from->Area)->second.contains(to->Area))
        return "includes area '" + to->Area + "', which is not below '" + from->Area + "'";
    if (!to->Folder.empty() && to->Folder != from->Folder)
        return "includes a " + to->Folder + "/ header from " +
               (from->Folder.empty() ? std::string("the core") : "a " + from->Folder + "/ folder");
    return std::nullopt;
}

}  // namespace tavones
