#include "app/PasswordHooks.h"

namespace tavones {

void PasswordHooks::ReadUsePassword() {
    if (const auto setting = platform_.ReadScreenSaveUsePassword()) usePassword_ = *setting;
}

bool PasswordHooks::VerifySaverPassword() {
    return platform_.VerifyScreenSavePassword(startup_.ParentWindow).value_or(true);
}

void PasswordHooks::ChangeSaverPassword() {
    if (startup_.IsWin95Family) platform_.ChangeScreenSavePassword(startup_.ParentWindow);
}

}  // namespace tavones
