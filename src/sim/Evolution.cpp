/*
 * After a census, every species with no creature left has one property moved a single step up or
 * down, chosen at random, and species still present draw nothing. Nudge makes the bounded step.
 * The last choice instead adds the name of the census order's leading species to a moving species'
 * food list.
 */
#include "sim/Evolution.h"

#include <algorithm>

#include "sim/RandomGenerator.h"
#include "util/IntMath.h"
#include "util/SaturatingMath.h"

namespace tavones {

int Nudge(int value, int bound, bool up) { return up ? IntMin(SatAdd(value, 1), bound) : IntMax(SatSub(value, 1), 1); }

void EvolveExtinctSpecies(CreaturePropertiesArray& species, const CensusRow& census, const CensusOrder& order,
                          RandomGenerator& random) {
    for (int i = 0; i < SpeciesCount; ++i) {
        if (census[static_cast<std::size_t>(i)] != 0) continue;
        tCreatureProperties& p = species[static_cast<std::size_t>(i)];
        // Random(7) is 0..6: cases 0 to 5 pick the property, and 6 falls to default. The direction
        // is drawn even for case 6, so each extinct species takes exactly two draws.
        const auto k = random.Random(7);
        const bool up = random.Float() >= 0.5;
        auto keepBirthEnergy = [&p] {
            p.BirthEnergy =
                ClampToInt(std::max<std::int64_t>(p.BirthEnergy, 2 * static_cast<std::int64_t>(p.MinEnergy)));
        };
        switch (k) {
            case 0:
                p.InfluenceDistance = Nudge(p.InfluenceDistance, 10, up);
                break;
            case 1:
                p.NumberOfChildren = Nudge(p.NumberOfChildren, 20, up);
                break;
            case 2:
                p.MinEnergy = Nudge(p.MinEnergy, 1000, up);
                keepBirthEnergy();
                break;
            case 3:
                p.MaxEnergy = Nudge(p.MaxEnergy, 1000, up);
                break;
            case 4:
                p.BirthEnergy = Nudge(p.BirthEnergy, p.MaxEnergy, up);
                keepBirthEnergy();
                break;
            case 5: {
                const bool wasPlant = p.StepSize <= 0;
                p.StepSize = Nudge(p.StepSize, 20, up);
                // A plant keeps a negative step: from -3, up gives -2, and down gives 1, which is
                // flipped to -1.
                if (wasPlant && p.StepSize > 0) p.StepSize = -p.StepSize;
                break;
            }
            default:
                if (p.StepSize > 0 && !order.empty()) {
                    const std::string& name = species[static_cast<std::size_t>(LeadingSpecies(order))].DisplayName;
                    // An empty name never counts as present, as in the diet.
                    if (name.empty() || p.FoodList.find(name) == std::string::npos) p.FoodList += "," + name;
                }
                break;
        }
    }
}

}  // namespace tavones
