#pragma once

#include <string>

namespace tavones {

// The option description XScreenSaver's settings window reads
// (tavones-daro.xml in its config folder): every run-only option of
// OverrideOptions() with the settings table's defaults and ranges, and the
// frame-rate switch. Options left at their defaults are not passed, so the
// settings file's values then apply.
std::string XScreenSaverDescription();

}  // namespace tavones
