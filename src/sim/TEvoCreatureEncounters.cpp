// The encounter rules of a creature: neighbourhood, diet, breeding, eating,
// fighting, death and steering.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "sim/RandomGenerator.h"
#include "sim/TEvoCreature.h"
#include "sim/World.h"
#include "sim/WorldGeometry.h"
#include "util/SaturatingMath.h"

namespace tavones {

CellRect TEvoCreature::InfluenceRect(const World& world) const {
    const std::int64_t d = Species->InfluenceDistance;
    CellRect r;
    // Widened to 64 bits so that X ± d cannot overflow, then clipped to the grid: X = 2 with
    // distance 5 on a grid up to 99 gives columns 0 to 7.
    r.Left = ClampToInt(std::max<std::int64_t>(X - d, 0));
    r.Right = ClampToInt(std::min<std::int64_t>(X + d, world.WorldMaxX));
    r.Top = ClampToInt(std::max<std::int64_t>(Y - d, 0));
    r.Bottom = ClampToInt(std::min<std::int64_t>(Y + d, world.WorldMaxY));
    return r;
}

bool TEvoCreature::Eats(const TEvoCreature& other) const {
    if (!IsMobile()) return false;
    const std::string& name = other.Species->DisplayName;
    const std::string& list = Species->FoodList;
    // A case-sensitive substring test; commas play no part.
    return !name.empty() && !list.empty() && list.find(name) != std::string::npos;
}

tAssessment TEvoCreature::Assess(TEvoCreature& other) { return Assess(other, Eats(other)); }

bool TEvoCreature::TryBreed(World& world, TEvoCreature& other) {
    if (!CanMate(other)) return false;
    // Plants breed with any mate in the rectangle; animals breed only with one in a touching cell.
    if (IsMobile() && !IsAdjacent(other)) {
        // Seen but out of reach: reassigned for every such mate, so a later
        // mate that is not LastPartner clears it again.
        HasPartner = other.Identity() == LastPartner;
        if (HasPartner) {
            Partner = &other;
            other.HasPartner = true;
            other.Partner = this;
        }
        world.SeenMate = &other;
        return false;
    }
    // Both parents must hold more than twice BirthEnergy before each child: a BirthEnergy of 10
    // gives a threshold of 20.
    const std::int64_t t = 2 * static_cast<std::int64_t>(Species->BirthEnergy);
    if (Species->NumberOfChildren < 1 || Energy <= t || other.Energy <= t) return false;

    Activity = tActivity::Breeding;
    other.Activity = tActivity::Breeding;
    Heading = 0;
    other.Heading = 0;
    LastPrey = 0;
    LastPartner = 0;

    const int children = std::min(Species->NumberOfChildren, World::MatingChildLimit);
    int k = 1;
    for (;;) {
        int babyEnergy;
        if (world.NewbornsCertainToDrop()) {
            // Admission is already lost for this step: the baby would be
            // freed unseen, so only its draws and its cost are kept. The pool
            // object it would have taken is released as it would have been.
            if (!world.CreaturePool.empty()) world.Release(world.ObtainCreature());
            TEvoCreature& scratch = world.Scratch();
            scratch.InitFromProperties(world, *Species);
            babyEnergy = scratch.Energy;
            ++world.DroppedNewborns;
        } else {
            std::unique_ptr<TEvoCreature> baby = world.ObtainCreature();
            baby->InitFromProperties(world, *Species);
            // Only an animal's baby starts at the parent's cell; a plant's baby keeps its random
            // place.
            if (IsMobile()) {
                baby->X = X;
                baby->Y = Y;
            }
            babyEnergy = baby->Energy;
            world.Newborns.push_back(std::move(baby));
        }
        // Each parent pays half the baby's energy. Parents at 40 and 30 with a baby of 14 drop to
        // 33 and 23, both still above 20, so another child may follow.
        const int cost = babyEnergy / 2;
        Energy = SatSub(Energy, cost);
        other.Energy = SatSub(other.Energy, cost);
        if (!(k + 1 <= children && Energy > t && other.Energy > t)) break;
        ++k;
    }
    return true;
}

void TEvoCreature::Eat(World& world, TEvoCreature& prey) {
    Heading = 0;
    Activity = tActivity::Eating;
    // An animal prey is eaten whole, its energy going to the eater. A plant loses one bite equal
    // to the eater's Speed and is marked BeingEaten.
    if (prey.IsMobile()) {
        Energy = SatAdd(Energy, prey.Energy);
        prey.Energy = 0;
    } else {
        Energy = SatAdd(Energy, Speed);
        prey.Energy = SatSub(prey.Energy, Speed);
        prey.Activity = tActivity::BeingEaten;
    }
    Counterpart = &prey;
    prey.Counterpart = this;
    prey.CheckDeath(world);
    // A dead prey ends the meal, so the eater sets off in a new direction.
    if (prey.Activity == tActivity::Dead) NewHeading(world);
    LastPrey = 0;
}

void TEvoCreature::Compete(World& world, TEvoCreature& other) {
    if (!IsAdjacent(other)) return;
    // Rivals share a species, and so share mobility. Animals each lose the other's Speed; plants
    // lose its size, since their Speed is at most 0.
    if (IsMobile()) {
        Energy = SatSub(Energy, other.Speed);
        other.Energy = SatSub(other.Energy, Speed);
        NewHeading(world);
        other.NewHeading(world);
    } else {
        Energy = SatSub(Energy, std::abs(static_cast<std::int64_t>(other.Speed)));
        other.Energy = SatSub(other.Energy, std::abs(static_cast<std::int64_t>(Speed)));
    }
    Activity = tActivity::Competing;
    other.Activity = tActivity::Competing;
    CheckDeath(world);
    other.CheckDeath(world);
}

void TEvoCreature::CheckDeath(World& world) {
    if (IsAlive()) return;
    // Only deaths while competing or while being eaten are counted by cause here; any other
    // creature found not alive simply becomes Dead.
    if (Activity == tActivity::Competing) {
        world.IncreaseDied();
    } else if (Activity == tActivity::BeingEaten) {
        world.IncreaseEaten();
    }
    Activity = tActivity::Dead;
}

void TEvoCreature::Steer() {
    if (!IsMobile()) return;
    const TEvoCreature* target;
    // A partner takes priority over prey. The chosen one is remembered by serial so that TryBreed
    // or Assess can recognise it on the next step.
    if (HasPartner && Partner != nullptr) {
        target = Partner;
        LastPartner = Partner->Identity();
        LastPrey = 0;
    } else if (HasPrey && Prey != nullptr) {
        target = Prey;
        LastPrey = Prey->Identity();
        LastPartner = 0;
    } else {
        return;
    }
    const double dx = static_cast<double>(target->X) - X;
    const double dy = static_cast<double>(target->Y) - Y;
    if (dx == 0) {
        // Straight above or below (or the same cell) points east.
        Heading = HeadingRange;
        return;
    }
    // atan2 gives radians, and times 360 gives the heading: a target one cell east and one south
    // gives 0.785 × 360 ≈ 283. Negative angles wrap by adding HeadingRange.
    const auto h = static_cast<int>(std::nearbyint(std::atan2(dy, dx) * 360.0));
    Heading = h >= 0 ? h : HeadingRange + h;
}

}  // namespace tavones
