#pragma once

#include <optional>
#include <string>

#include "app/WindowHandle.h"

namespace tavones {

// The operating system as start-up and the password rules need it. The rules
// themselves live in the core (DetectSystem, PasswordHooks); an implementation
// only answers.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // The window the user works in now; 0 when there is none.
    virtual WindowHandle ForegroundWindow() = 0;
    // Width of the primary screen in pixels.
    virtual int PrimaryScreenWidth() = 0;
    // Marks the whole run as a screen saver running (nothing to do on Linux).
    virtual void SetScreenSaverRunning(bool running) = 0;
    // The folder of the program's own file, ending in a separator; where the
    // manual lives. Empty when unknown.
    virtual std::string ProgramDirectory() = 0;

    // True on the Windows 95 family, which wants the saver to take part in its
    // screen-saver password.
    virtual bool IsWin95Family() = 0;
    virtual std::string SystemDirectory() = 0;
    // The user's "use a screen-saver password" setting; none when it cannot
    // be read (the caller then keeps what it had).
    virtual std::optional<bool> ReadScreenSaveUsePassword() = 0;
    // Asks the system to verify the password for `parent`. None when the
    // system's password component or its entry point is missing.
    virtual std::optional<bool> VerifyScreenSavePassword(WindowHandle parent) = 0;
    // Asks the system to change the password for `parent`; does nothing when
    // its component is missing.
    virtual void ChangeScreenSavePassword(WindowHandle parent) = 0;
};

}  // namespace tavones
