/*
 * Runs a creature's own life: its starting values drawn from its species record, each step's move,
 * rest or continued meal, and drawing, which is also where the creature is counted into the
 * world's census. All randomness comes from the world's one generator, so the order of draws in
 * these methods fixes a run for a given seed.
 */
#include "sim/TEvoCreature.h"

#include <charconv>
#include <cmath>

#include "sim/CreatureCanvas.h"
#include "sim/HeadingVector.h"
#include "sim/RandomGenerator.h"
#include "sim/World.h"
#include "sim/WorldGeometry.h"
#include "util/IntMath.h"
#include "util/SaturatingMath.h"

namespace tavones {

TEvoCreature::TEvoCreature(Serial serial) : serial_(serial) { ResetTurn(); }

void TEvoCreature::InitFromProperties(World& world, const tCreatureProperties& p) {
    RandomGenerator& rng = world.rng;
    Y = static_cast<int>(rng.Random(world.WorldMaxY));
    X = static_cast<int>(rng.Random(world.WorldMaxX));
    // Twice a draw below BirthEnergy: a BirthEnergy of 50 gives an even value from 0 to 98.
    Energy = ClampToInt(2 * rng.Random(p.BirthEnergy));
    if (p.StepSize > 0) {
        // A StepSize of 5 gives 0, 2, 4, 6 or 8, and 0 is raised to 1 so that an animal always
        // moves.
        Speed = IntMax(ClampToInt(2 * rng.Random(p.StepSize)), 1);
        NewHeading(world);
    } else {
        const std::int64_t magnitude = -static_cast<std::int64_t>(p.StepSize);
        // A StepSize of -3 gives 0, -2 or -4; a 0 leaves Speed at 0, which IsAlive counts as not
        // alive.
        Speed = ClampToInt(-2 * rng.Random(magnitude));
        Heading = 0;
    }
    AssignSpecies(world, p.Index);
    Sex = ChooseSex(world);
}

void TEvoCreature::AssignSpecies(World& world, int index) {
    // Index is the record's position for every record the store makes.
    speciesIndex_ = (index >= 0 && index < SpeciesCount) ? index : 0;
    Species = &world.Record(speciesIndex_);
}

void TEvoCreature::ResetTurn() {
    Activity = tActivity::Living;
    HasPartner = false;
    HasPrey = false;
    Prey = nullptr;
    Partner = nullptr;
    Counterpart = nullptr;
}

tSex TEvoCreature::ChooseSex(World& world) const {
    const auto i = static_cast<std::size_t>(speciesIndex_);
    const double m = static_cast<double>(world.MaleCounts[i]) + 1.0;
    const double f = static_cast<double>(world.FemaleCounts[i]) + 1.0;
    // The counts are those of the census so far, plus one each. Two males and no females give t =
    // 2/4 + 0.5 = 1, so the creature is always female; equal counts give even odds.
    const double t = (m - f) / (m + f) + 0.5;
    const double r = world.rng.Float();
    return r <= t ? tSex::Female : tSex::Male;
}

void TEvoCreature::NewHeading(World& world) { Heading = static_cast<int>(world.rng.Random(HeadingRange)); }

void TEvoCreature::Move(World& world) {
    const HeadingVector v = HeadingVectorOf(Heading);
    const auto dx = static_cast<std::int64_t>(std::nearbyint(v.Cos * Speed));
    const auto dy = static_cast<std::int64_t>(std::nearbyint(v.Sin * Speed));
    // Leaving at an edge lands on the opposite edge's first or last cell,
    // however far past the edge the move went.
    std::int64_t nx = X + dx;
    if (nx > world.WorldMaxX) {
        nx = 0;
    } else if (nx < 0) {
        nx = world.WorldMaxX;
    }
    std::int64_t ny = Y + dy;
    if (ny > world.WorldMaxY) {
        ny = 0;
    } else if (ny < 0) {
        ny = world.WorldMaxY;
    }
    Energy = SatSub(Energy, Speed);
    X = static_cast<int>(nx);
    Y = static_cast<int>(ny);
}

void TEvoCreature::Wander(World& world) {
    NewHeading(world);
    Move(world);
}

void TEvoCreature::Act(World& world) {
    TEvoCreature* c = Counterpart;
    bool keepEating = false;
    if (Activity == tActivity::Eating && c != nullptr) {
        // Read before ResetTurn, which clears Activity and Counterpart. The meal goes on only
        // while the eater has room for another Speed of energy below its maximum, and the
        // counterpart, still alive and adjacent, keeps more than its own Speed above its minimum.
        keepEating = static_cast<std::int64_t>(Species->MaxEnergy) - Speed > Energy && c->Activity != tActivity::Dead &&
                     static_cast<std::int64_t>(c->Species->MinEnergy) + c->Speed < c->Energy && IsAdjacent(*c);
    }
    ResetTurn();
    if (!IsMobile()) {
        // A plant's Speed is at most 0, so this adds its growth: a Speed of -4 adds 4.
        Energy = SatSub(Energy, Speed);
    } else if (keepEating) {
        Counterpart = c;
        Activity = tActivity::Eating;
    } else if (Heading != 0) {
        Move(world);
    } else if (Energy >= Species->MaxEnergy) {
        Wander(world);
    } else {
        // Rests this step; moves along heading -1 (about east) on the next.
        Heading = -1;
    }
    // Caps any gain, from eating or from growth, at the species maximum.
    Energy = IntMin(Energy, Species->MaxEnergy);
}

void TEvoCreature::Draw(World& world, CreatureCanvas& canvas) {
    if (Activity == tActivity::Dead) return;
    const int px = X * CellSize;
    const int py = Y * CellSize;
    const tCreatureProperties& species = *Species;
    canvas.DrawSpeciesPicture(speciesIndex_, px, py, px + CellSize, py + CellSize);
    if (species.ShowEnergy) {
        char text[16];
        // Sixteen characters hold any int in decimal, so to_chars cannot run short.
        const auto result = std::to_chars(text, text + sizeof text, Energy);
        canvas.DrawText(px + MarkSize, py - MarkSize,
                        std::string_view(text, static_cast<std::size_t>(result.ptr - text)));
    }
    if (species.ShowSex) canvas.DrawSexMark(Sex, px, py - MarkSize);
    if (species.ShowActivity && Activity != tActivity::Living) canvas.DrawActivityMark(Activity, px, py + CellSize);
    if (Counterpart != nullptr && species.ShowPartner)
        canvas.DrawSpeciesMark(Counterpart->SpeciesIndex(), px + MarkSize, py + CellSize);
    // Counting here means a frame's census holds only the creatures drawn, and none that are
    // already dead.
    CountInCensus(world);
}

void TEvoCreature::CountInCensus(World& world) const {
    const auto i = static_cast<std::size_t>(speciesIndex_);
    SaturatingIncrement(world.PopulationTotal);
    SaturatingIncrement((*world.CensusCounts)[i]);
    SaturatingIncrement(Sex == tSex::Male ? world.MaleCounts[i] : world.FemaleCounts[i]);
}

}  // namespace tavones
