#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "IncludeRules.h"

namespace tavones {
namespace {

namespace fs = std::filesystem;

struct Include {
    bool Angled;
    std::string Header;
};

// `#include <x>` or `#include "x"` (blanks allowed around the '#'); none for
// any other line. Plain parsing: std::regex trips a false warning of the
// sanitizer build's compiler.
std::optional<Include> ParseInclude(std::string_view line) {
    auto skipBlanks = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    };
    skipBlanks();
    if (!line.starts_with('#')) return std::nullopt;
    line.remove_prefix(1);
    skipBlanks();
    if (!line.starts_with("include")) return std::nullopt;
    line.remove_prefix(7);
    skipBlanks();
    if (line.empty() || (line.front() != '<' && line.front() != '"')) return std::nullopt;
    const bool angled = line.front() == '<';
    const auto end = line.find(angled ? '>' : '"', 1);
    if (end == std::string_view::npos) return std::nullopt;
    return Include{angled, std::string(line.substr(1, end - 1))};
}

TEST(IncludeRules, AllowDownwardAndForbidUpwardSidewaysAndPlatformIncludes) {
    struct Case {
        const char* path;
        const char* header;
        bool angled;
        bool allowed;
    };
    const Case cases[] = {
        {"saver/SceneRenderer.cpp", "sim/World.h", false, true},
        {"saver/SceneRenderer.cpp", "saver/SceneGrid.h", false, true},
        {"app/Program.cpp", "options/TFmEvoOptions.h", false, true},
        {"gfx/Canvas.h", "store/Settings.h", false, false},          // upward
        {"store/Settings.h", "pictures/ImageList.h", false, false},  // upward
        {"sim/World.h", "pictures/ImageList.h", false, false},       // sideways
        {"options/TFmEvoOptions.cpp", "saver/SaverRun.h", false, false},
        {"about/Url.cpp", "store/Settings.h", false, false},
        {"util/Text.cpp", "gfx/Bitmap.h", false, false},
        {"saver/qt/QtSaverWindow.cpp", "saver/SaverRun.h", false, true},
        {"app/qt/QtFrontEnd.cpp", "saver/qt/QtSaverWindow.h", false, true},
        {"saver/SaverRun.cpp", "saver/qt/QtSaverWindow.h", false, false},  // the core into a view
        {"app/qt/main.cpp", "app/linux/LinuxHostSystem.h", false, false},
        {"app/linux/LinuxHostSystem.cpp", "gfx/linux/FreeTypeFontSet.h", false, true},
        {"app/win32/Main.cpp", "gfx/linux/FreeTypeFontSet.h", false, false},
        {"pictures/PictureTable.cpp", "pictures/00_ogre.xpm", false, true},
        {"saver/SaverRun.cpp", "vector", true, true},
        {"saver/SaverRun.cpp", "QTimer", true, false},
        {"saver/qt/QtSaverWindow.cpp", "QTimer", true, true},
        {"gfx/linux/FreeTypeFontSet.cpp", "QFont", true, false},
        {"gfx/linux/FreeTypeFontSet.cpp", "ft2build.h", true, true},
        {"gfx/LibPng.cpp", "png.h", true, false},
        {"store/SettingsFile.cpp", "unistd.h", true, false},
        {"app/qt/QtFrontEnd.cpp", "windows.h", true, false},
        {"app/win32/Main.cpp", "Windows.h", true, true},
        {"app/other/Thing.cpp", "vector", true, false},
    };
    for (const Case& c : cases) {
        // The asset flag stands for what the tree test finds on disk.
        const bool asset = std::string(c.header).ends_with(".xpm");
        EXPECT_EQ(!IncludeViolation(c.path, c.header, c.angled, asset).has_value(), c.allowed)
            << c.path << " includes " << c.header;
    }
}

TEST(Layering, EverySourceFileKeepsToTheAreaOrder) {
    const fs::path root = fs::path(TAVONES_SOURCE_DIR);
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        ++files;
        const std::string path = fs::relative(entry.path(), root / "src").generic_string();
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::optional<Include> include = ParseInclude(line);
            if (!include) continue;
            const std::string& header = include->Header;
            const bool asset = fs::exists(root / "assets" / header) && !fs::exists(root / "src" / header);
            if (const auto why = IncludeViolation(path, header, include->Angled, asset))
                ADD_FAILURE() << "src/" << path << ":" << number << " " << *why << ": " << line;
        }
    }
    EXPECT_GT(files, 100);
}

}  // namespace
}  // namespace tavones
