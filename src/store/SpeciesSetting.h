#pragma once

#include "store/CreatureProperties.h"
#include "store/DialogLimits.h"
#include "store/SettingField.h"
#include "store/SettingKind.h"

namespace tavones {

// Where a species value's default comes from when the store lacks it.
enum class SpeciesDefault {
    Catalogue,      // the field of the species' catalogue record
    ScaledByWidth,  // the catalogue value scaled to the screen width (ScaledStartingCount)
    NotRead,        // written only, never read
};

// One stored value of a species section ("0 Properties" .. "11 Properties").
struct SpeciesSetting {
    const char* Name;  // value name in the settings store
    SettingKind Kind;
    SettingField<tCreatureProperties> Field;
    SpeciesDefault Default;
    // Place in the reading order, which differs from the writing order (the
    // table's); -1 for a value that is never read.
    int ReadPosition;
    DialogLimits Dialog;
};

}  // namespace tavones
