#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "store/SettingsError.h"
#include "store/SettingsFile.h"
#include "store/SettingsPersistence.h"
#include "store/win32/Win32FileSystem.h"

namespace tavones {
namespace {

// --settings FILE on Windows: the settings file over Win32 files.
class Win32SettingsFileTest : public ::testing::Test {
protected:
    Win32SettingsFileTest()
        : folder_(std::filesystem::temp_directory_path() /
                  ("tavones-files-" + std::to_string(::GetCurrentProcessId()))) {
        std::filesystem::remove_all(folder_);
    }
    ~Win32SettingsFileTest() override {
        std::error_code ignored;
        std::filesystem::permissions(folder_ / "set" / "s.ini", std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path folder_;
    Win32FileSystem files_;
};

TEST_F(Win32SettingsFileTest, SavesIntoNewFoldersAndLoadsBack) {
    // A path as Windows users write it: backslashes, folders still missing.
    const std::string path = folder_.string() + "\\set\\s.ini";
    SettingsFile file(path, files_);
    Settings settings;
    LoadSettings(settings, file, 1024);
    settings.SaverOptions.TimerTick = 7;
    SaveSettings(settings, file);
    const std::string text = Read(folder_ / "set" / "s.ini");
    EXPECT_NE(text.find("Timer Tick=7"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / "set"), {}), 1);  // no temporary left

    Settings again;
    SettingsFile reopened(path, files_);
    LoadSettings(again, reopened, 1024);
    EXPECT_TRUE(again.SettingsLoaded);
    EXPECT_EQ(again.SaverOptions, settings.SaverOptions);

    EXPECT_EQ(files_.ResolvePath(path).find('\\'), std::string::npos);
    std::string contents;
    EXPECT_EQ(files_.ReadFile(path, 10, contents), FileSystem::ReadResult::Failed);  // longer than allowed
    EXPECT_EQ(files_.ReadFile(folder_.string() + "\\none\\x.ini", 10, contents), FileSystem::ReadResult::Missing);
}

TEST_F(Win32SettingsFileTest, AReadOnlyFileIsNotReplaced) {
    std::filesystem::create_directories(folder_ / "set");
    const auto path = folder_ / "set" / "s.ini";
    std::ofstream(path, std::ios::binary) << "[Saver Options]\r\nTimer Tick=3\r\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    SettingsFile file(path.string(), files_);
    Settings settings;
    LoadSettings(settings, file, 1024);
    EXPECT_EQ(settings.SaverOptions.TimerTick, 3);
    settings.SaverOptions.TimerTick = 9;
    EXPECT_THROW(SaveSettings(settings, file), SettingsError);
    EXPECT_EQ(Read(path), "[Saver Options]\r\nTimer Tick=3\r\n");
}

}  // namespace
}  // namespace tavones
