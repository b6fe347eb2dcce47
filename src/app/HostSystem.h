#pragma once

#include <cstdio>
#include <memory>
#include <string_view>

namespace tavones {

class FileSystem;
class FontSource;
class FrontEnd;
class PageAdvisor;
class PlatformServices;
class PngWriter;
class SettingsStore;
class TimeOfDaySource;

// Everything the program takes from the operating system's own libraries,
// behind the core's interfaces. Each build compiles exactly one
// implementation (the Linux one lives in app/linux) and MakeHostSystem
// returns it, so the core itself is standard C++ only.
class HostSystem {
public:
    virtual ~HostSystem() = default;

    // The program as the user starts it on this system, which names it in
    // messages and in --help.
    virtual std::string_view ProgramName() const = 0;
    // Where DefaultSettings keeps the settings, as --help names it.
    virtual std::string_view SettingsPlace() const = 0;
    // Whether --root, --window-id and --window (drawing into X11 windows
    // and an ordinary window) work on this system.
    virtual bool HasDisplayOptions() const = 0;
    // Where /a (the password change) does something on this system, as
    // --help says it.
    virtual std::string_view PasswordChangeNote() const = 0;
    virtual FontSource& Fonts() = 0;
    virtual PngWriter& Png() = 0;
    // Where a settings file (--settings FILE) is kept.
    virtual FileSystem& Files() = 0;
    // The user's own settings, where this system keeps them when no
    // --settings names a file; null when there is nowhere to keep them.
    virtual std::unique_ptr<SettingsStore> DefaultSettings() = 0;
    // The wall clock the run statistics show.
    virtual TimeOfDaySource& LocalTime() = 0;
    // True when `stream` is a terminal (a progress bar is worth drawing).
    virtual bool IsTerminal(std::FILE* stream) = 0;
    // The system facts start-up and the password rules ask for. `frontEnd`
    // may be null: then there is no foreground window and the screen is
    // `fallbackScreenWidth` pixels wide.
    virtual std::unique_ptr<PlatformServices> Services(FrontEnd* frontEnd, int fallbackScreenWidth) = 0;
    // How frame-sized buffers take their memory; none when the platform has
    // nothing better than taking it as it comes.
    virtual PageAdvisor* Pages() { return nullptr; }
};

// The host system of this build.
std::unique_ptr<HostSystem> MakeHostSystem();

}  // namespace tavones
