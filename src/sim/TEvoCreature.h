#pragma once

#include <cstdint>

#include "sim/tActivity.h"
#include "sim/tSex.h"
#include "store/CreatureProperties.h"

namespace tavones {

class CreatureCanvas;
class World;

// What a creature makes of a neighbour during its turn of encounters.
enum class tAssessment : std::uint8_t { NoInterest, Rival, FoodInReach, FoodOutOfReach };

// An inclusive rectangle of cells.
struct CellRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// One creature. Its rules come from its species' working record; the run's
// shared state (generator, grid size, census, counters, pool, newborns) is
// the World passed to each operation.
//
// References to other creatures never own. Prey, Partner and Counterpart are
// followed; they always name a creature of the population, the pool or the
// world's not-yet-released list. LastPrey and LastPartner are only compared,
// so they hold the other creature's serial number (0 = none): a serial is
// given once per creature object and never reused.
class TEvoCreature {
public:
    using Serial = std::uint64_t;

    explicit TEvoCreature(Serial serial);

    // Own part of the life.
    void InitFromProperties(World& world, const tCreatureProperties& p);
    void ResetTurn();
    tSex ChooseSex(World& world) const;
    bool IsMobile() const { return Species->StepSize > 0; }
    bool IsAlive() const {
        if (!(Species->MinEnergy < Energy) || Speed == 0) return false;
        return !IsMobile() || Speed > 0;
    }
    bool IsAdjacent(const TEvoCreature& other) const {
        const std::int64_t dx = static_cast<std::int64_t>(other.X) - X;
        const std::int64_t dy = static_cast<std::int64_t>(other.Y) - Y;
        return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1 && other.Activity != tActivity::Dead;
    }
    void NewHeading(World& world);
    void Move(World& world);
    void Wander(World& world);
    void Act(World& world);
    void Draw(World& world, CreatureCanvas& canvas);
    void CountInCensus(World& world) const;

    // Encounters.
    CellRect InfluenceRect(const World& world) const;
    bool SameSpecies(const TEvoCreature& other) const { return Species == other.Species; }
    bool CanAct() const {
        return Activity == tActivity::Living || Activity == tActivity::BeingEaten || Activity == tActivity::Competing;
    }
    bool CanMate(const TEvoCreature& other) const {
        return SameSpecies(other) && Sex != other.Sex && Activity != tActivity::Breeding &&
               other.Activity != tActivity::Breeding;
    }
    bool Eats(const TEvoCreature& other) const;
    tAssessment Assess(TEvoCreature& other);
    // The same, with Eats(other) known to the caller.
    tAssessment Assess(TEvoCreature& other, bool eats) {
        if (other.Activity == tActivity::Dead) return tAssessment::NoInterest;
        if (SameSpecies(other)) return tAssessment::Rival;
        if (!eats) return tAssessment::NoInterest;
        if (IsAdjacent(other)) return tAssessment::FoodInReach;
        HasPrey = Prey == nullptr ? LastPrey == 0 : Prey->Identity() == LastPrey;
        if (HasPrey) Prey = &other;
        return tAssessment::FoodOutOfReach;
    }
    bool TryBreed(World& world, TEvoCreature& other);
    void Eat(World& world, TEvoCreature& prey);
    void Compete(World& world, TEvoCreature& other);
    void CheckDeath(World& world);
    void Steer();

    Serial Identity() const { return serial_; }
    // The species' number, its census slot.
    int SpeciesIndex() const { return speciesIndex_; }
    // Makes the creature one of species `index` (0..11) of the world's
    // working records, as InitFromProperties does.
    void AssignSpecies(World& world, int index);

    bool HasPartner = false;
    bool HasPrey = false;
    tSex Sex = tSex::Male;
    tActivity Activity = tActivity::Living;
    int X = 0;
    int Y = 0;
    int Energy = 0;
    int Heading = 0;  // 1/360 radian from east toward south; 0 = resting
    int Speed = 0;    // animals: cells per move; plants: minus the growth per step
    tCreatureProperties* Species = nullptr;
    Serial LastPrey = 0;
    TEvoCreature* Prey = nullptr;
    TEvoCreature* Partner = nullptr;
    Serial LastPartner = 0;
    TEvoCreature* Counterpart = nullptr;

private:
    Serial serial_;
    int speciesIndex_ = 0;
};

}  // namespace tavones
