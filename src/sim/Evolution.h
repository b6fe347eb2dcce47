#pragma once

#include "sim/CensusOrder.h"
#include "sim/CensusRow.h"
#include "store/Settings.h"

namespace tavones {

class RandomGenerator;

// Up: value + 1, at most `bound`; down: value - 1, at least 1 (whatever the
// sign of the value).
int Nudge(int value, int bound, bool up);

// Every species whose count in `census` is 0 changes one property a little
// (chosen at random); the others are left alone and draw nothing.
void EvolveExtinctSpecies(CreaturePropertiesArray& species, const CensusRow& census, const CensusOrder& order,
                          RandomGenerator& random);

}  // namespace tavones
