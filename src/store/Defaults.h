#pragma once

#include "store/Settings.h"

namespace tavones {

// The compiled-in default world; constants that never change.
const tSaverOptions& DefaultSaverOptions();
const CreaturePropertiesArray& DefaultCreatureProperties();

// The catalogue starting count scaled to a screen `screenWidth` pixels wide
// (catalogue value at 1024 pixels, remainder dropped).
int ScaledStartingCount(int catalogueCount, int screenWidth);

// Working copies := defaults, in memory only; each record keeps its Picture,
// starting counts are the catalogue's, unscaled.
void RestoreDefaults(Settings& settings);

}  // namespace tavones
