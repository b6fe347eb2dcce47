#pragma once

#include "app/PlatformServices.h"
#include "app/StartupState.h"

namespace tavones {

// The screen-saver password rules. Only the Windows 95 family asks the saver
// to take part; everywhere else a close request closes at once and the
// password change does nothing.
class PasswordHooks {
public:
    // Both must outlive the hooks.
    PasswordHooks(const StartupState& startup, PlatformServices& platform) : startup_(startup), platform_(platform) {}

    // UsePassword := the user's setting; kept when the setting cannot be read.
    void ReadUsePassword();
    // True when the saver may close: the system verified the password, or
    // its password component is missing.
    bool VerifySaverPassword();
    // Asks the system to change the password (Windows 95 family only).
    void ChangeSaverPassword();

    bool UsePassword() const { return usePassword_; }

private:
    const StartupState& startup_;
    PlatformServices& platform_;
    bool usePassword_ = false;
};

}  // namespace tavones
