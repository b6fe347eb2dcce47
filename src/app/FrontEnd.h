#pragma once

#include <string>

#include "app/WindowHandle.h"

namespace tavones {

class DataModule;
struct CommandLine;

// What a toolkit front end offers the program: its windows, dialogs and the
// facts only a window system knows. RunProgram calls it on the thread that
// made it; the run methods return when their window closes.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // False when no window can be shown (no display to connect to); then
    // RunProgram ends window modes with a message instead of calling the
    // methods below.
    virtual bool CanOpenWindows() = 0;
    // The parsed command line of a window mode, before any method below is
    // called: a front end that must choose its window system by the run
    // (see DrawsIntoForeignWindow) does so here.
    virtual void Prepare(const CommandLine&) {}

    // smSettings and smHostSettings: the settings dialog over data's working
    // copies (owned by data.Startup().OwnerWindow in smHostSettings).
    // Returns the process exit status.
    virtual int RunSettingsDialog(DataModule& data) = 0;
    // smSaver and smPreview: the saver window as commandLine.Startup and
    // commandLine.Display say. Returns the process exit status.
    virtual int RunSaver(DataModule& data, const CommandLine& commandLine) = 0;
    // The application's error box, captioned with the application title
    // "Tavones Daro"; returns when the user has closed it.
    virtual void ShowError(const std::string& message) = 0;
    // Width of the primary screen in pixels.
    virtual int ScreenWidth() = 0;
    // The active window of the desktop, 0 when there is none.
    virtual WindowHandle ForegroundWindow() = 0;
};

}  // namespace tavones
