#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/CreatureProperties.h"
#include "store/SaverOptions.h"

namespace tavones {

using CreaturePropertiesArray = std::array<tCreatureProperties, SpeciesCount>;

// A stored value the last load could not read (not text): its default stood
// in, and a save leaves the store's own value alone unless it changed.
struct UnreadSetting {
    std::string Section;
    std::string Name;
    std::string Message;  // "Invalid data type for 'NAME'"
    std::int32_t StandInNumber = 0;
    std::string StandInText;
};

// The working copies and their two flags: one object per program (or per
// test), passed to whoever reads or edits the settings.
struct Settings {
    tSaverOptions SaverOptions{};
    CreaturePropertiesArray CreatureProperties{};
    // True when the last load completed without an error.
    bool SettingsLoaded = false;
    // What the last load could not read, in the order it met them.
    std::vector<UnreadSetting> Unread;
    // While true, loading creates each species' Picture and saving frees it.
    bool ManagePictures = false;
};

}  // namespace tavones
