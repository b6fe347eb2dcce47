#pragma once

#include <optional>
#include <string>

#include "app/HostSystem.h"
#include "gfx/FontSource.h"
#include "gfx/linux/LibPngFile.h"
#include "gfx/linux/LinuxPageAdvisor.h"
#include "saver/linux/SystemTimeOfDay.h"
#include "store/linux/PosixFileSystem.h"

namespace tavones {

// Text through FreeType with faces fontconfig finds.
class FreeTypeFontSource final : public FontSource {
public:
    std::unique_ptr<TextRenderer> OpenFonts() override;
};

// The Linux build's choices, all in one place: FreeType and fontconfig for
// text, libpng for pictures, POSIX files, the C library's local time.
class LinuxHostSystem final : public HostSystem {
public:
    std::string_view ProgramName() const override { return "tavones-daro"; }
    std::string_view SettingsPlace() const override { return "$XDG_CONFIG_HOME/zandrel/Tavones Daro.ini"; }
    bool HasDisplayOptions() const override { return true; }
    std::string_view PasswordChangeNote() const override { return "does nothing on Linux"; }
    FontSource& Fonts() override { return fonts_; }
    PngWriter& Png() override { return png_; }
    FileSystem& Files() override { return files_; }
    TimeOfDaySource& LocalTime() override { return localTime_; }
    // The settings file $XDG_CONFIG_HOME/zandrel/Tavones Daro.ini (see
    // DefaultSettingsFilePath); null without a home folder.
    std::unique_ptr<SettingsStore> DefaultSettings() override;
    bool IsTerminal(std::FILE* stream) override;
    std::unique_ptr<PlatformServices> Services(FrontEnd* frontEnd, int fallbackScreenWidth) override;
    PageAdvisor* Pages() override { return &pages_; }

private:
    // $HOME, else the account's home folder; none when unknown.
    static std::optional<std::string> HomeFolder();

    FreeTypeFontSource fonts_;
    LibPngWriter png_;
    PosixFileSystem files_;
    SystemTimeOfDay localTime_;
    LinuxPageAdvisor pages_;
};

}  // namespace tavones
