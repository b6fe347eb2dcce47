#pragma once

#include <optional>

namespace tavones {

// What the close decision needs from the start-up state and the system's
// screen-saver password hooks.
class PasswordGate {
public:
    virtual ~PasswordGate() = default;
    virtual bool IsWin95Family() = 0;
    // SaverMode is smSaver (the full-screen saver, not the preview).
    virtual bool IsSaverMode() = 0;
    // The user's password setting, read anew; none when it cannot be read
    // (the last value read is kept then).
    virtual std::optional<bool> ReadUsePassword() = 0;
    // True when the saver may close.
    virtual bool VerifySaverPassword() = 0;
};

}  // namespace tavones
