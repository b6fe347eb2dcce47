#pragma once

#include <optional>

#include "app/PasswordHooks.h"
#include "app/StartupState.h"
#include "saver/PasswordGate.h"

namespace tavones {

// The run loop's close decision answered by the start-up state and the
// system's password hooks.
class HooksPasswordGate final : public PasswordGate {
public:
    // Both must outlive the gate.
    HooksPasswordGate(const StartupState& startup, PasswordHooks& hooks) : startup_(startup), hooks_(hooks) {}

    bool IsWin95Family() override { return startup_.IsWin95Family; }
    bool IsSaverMode() override { return startup_.SaverMode == smSaver; }
    std::optional<bool> ReadUsePassword() override {
        hooks_.ReadUsePassword();
        return hooks_.UsePassword();
    }
    bool VerifySaverPassword() override { return hooks_.VerifySaverPassword(); }

private:
    const StartupState& startup_;
    PasswordHooks& hooks_;
};

}  // namespace tavones
