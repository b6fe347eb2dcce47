#pragma once

#include <array>

#include "store/CreatureProperties.h"
#include "store/SaverOptions.h"

namespace tavones {

using CreaturePropertiesArray = std::array<tCreatureProperties, SpeciesCount>;

// The working copies and their two flags: one object per program (or per
// test), passed to whoever reads or edits the settings.
struct Settings {
    tSaverOptions SaverOptions{};
    CreaturePropertiesArray CreatureProperties{};
    // True when the last load completed without an error.
    bool SettingsLoaded = false;
    // While true, loading creates each species' Picture and saving frees it.
    bool ManagePictures = false;
};

}  // namespace tavones
