#pragma once

#include <cstdint>

#include "store/DialogLimits.h"
#include "store/SaverOptions.h"
#include "store/SettingField.h"
#include "store/SettingKind.h"

namespace tavones {

// One stored value of the section "Saver Options".
struct SaverOptionSetting {
    const char* Name;  // value name in the settings store
    SettingKind Kind;
    SettingField<tSaverOptions> Field;
    // The default (DefaultSaverOptions is built from these): bools 0 or 1,
    // colours as their 32-bit pattern.
    std::int32_t Default;
    DialogLimits Dialog;
    // AnyOverlay is recomputed right after this value is read.
    bool RefreshesAnyOverlay = false;
};

}  // namespace tavones
