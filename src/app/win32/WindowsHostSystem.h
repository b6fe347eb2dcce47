#pragma once

#include <string>
#include <utility>

#include "app/HostSystem.h"
#include "gfx/win32/GdiFontSet.h"
#include "gfx/win32/ZlibPngWriter.h"
#include "saver/win32/LocalTimeOfDay.h"
#include "store/win32/Win32FileSystem.h"

namespace tavones {

// The Windows build's choices, all in one place: GDI for text, a PNG writer
// over zlib, Win32 files for --settings FILE, the registry for the user's
// own settings, GetLocalTime for the clock.
class WindowsHostSystem final : public HostSystem {
public:
    // `programName` is the file the user starts, as the installer and the
    // zip name it: the screen saver, or its console companion.
    explicit WindowsHostSystem(std::string programName = "Tavones Daro.scr") : programName_(std::move(programName)) {}

    std::string_view ProgramName() const override { return programName_; }
    std::string_view SettingsPlace() const override { return "HKEY_CURRENT_USER\\software\\zandrel\\Tavones Daro"; }
    bool HasDisplayOptions() const override { return false; }
    // Only the Windows 95 family keeps a screen-saver password of its own.
    std::string_view PasswordChangeNote() const override { return "Windows 95, 98 and Me only"; }
    FontSource& Fonts() override { return fonts_; }
    PngWriter& Png() override { return png_; }
    FileSystem& Files() override { return files_; }
    TimeOfDaySource& LocalTime() override { return localTime_; }
    // The registry key "\software\zandrel\Tavones Daro\" of the current user.
    std::unique_ptr<SettingsStore> DefaultSettings() override;
    bool IsTerminal(std::FILE* stream) override;
    std::unique_ptr<PlatformServices> Services(FrontEnd* frontEnd, int fallbackScreenWidth) override;

private:
    std::string programName_;
    GdiFontSource fonts_;
    ZlibPngWriter png_;
    Win32FileSystem files_;
    LocalTimeOfDay localTime_;
};

}  // namespace tavones
