#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "IncludeRules.h"

namespace tavones {
namespace {

namespace fs = std::filesystem;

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
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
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
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const std::string header = match[2];
            const bool asset = fs::exists(root / "assets" / header) && !fs::exists(root / "src" / header);
            if (const auto why = IncludeViolation(path, header, match[1] == "<", asset))
                ADD_FAILURE() << "src/" << path << ":" << number << " " << *why << ": " << line;
        }
    }
    EXPECT_GT(files, 100);
}

}  // namespace
}  // namespace tavones
