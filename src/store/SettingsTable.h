#pragma once

#include <span>
#include <string>

#include "store/SaverOptionSetting.h"
#include "store/SpeciesSetting.h"

namespace tavones {

// The one table of stored settings: value names, kinds, defaults and the
// dialog's limits. Loading, saving, the default options, the dialog's limits
// and the XScreenSaver option description all read it.

inline constexpr const char* SaverOptionsSection = "Saver Options";

// "Saver Options", in reading and writing order (the same).
std::span<const SaverOptionSetting> SaverOptionSettings();

// A species section, in writing order ("Geneset" first, "History Color" last).
std::span<const SpeciesSetting> SpeciesSettings();

// The species values that are read, in reading order.
std::span<const SpeciesSetting* const> SpeciesReadOrder();

// The section of species `index`: "0 Properties" .. "11 Properties".
std::string SpeciesSection(int index);

// The entry of a value name (exact spelling), or null.
const SaverOptionSetting* FindSaverOptionSetting(std::string_view name);
const SpeciesSetting* FindSpeciesSetting(std::string_view name);

}  // namespace tavones
