#include "sim/World.h"

#include <algorithm>

namespace tavones {

World::World(Settings& s, RandomGenerator& random)
    : settings(s), rng(random), CensusCounts(&ownCensus_), Population(*this) {}

World::~World() {
    // The list's creatures first, then everything that may be named by them.
    Population.FreeAll();
    Newborns.clear();
    FreeCreaturePool();
}

int World::PopulationLimit() const { return std::min(settings.SaverOptions.MaxCreatures, PopulationHardLimit); }

bool World::NewbornsCertainToDrop() const {
    const std::int64_t c = static_cast<std::int64_t>(Population.Count());
    const std::int64_t n = static_cast<std::int64_t>(Newborns.size()) + DroppedNewborns;
    return c + n - 1 > PopulationLimit();
}

std::unique_ptr<TEvoCreature> World::CreateCreature() { return std::make_unique<TEvoCreature>(nextSerial_++); }

std::unique_ptr<TEvoCreature> World::ObtainCreature() {
    if (CreaturePool.empty()) return CreateCreature();
    std::unique_ptr<TEvoCreature> creature = CreaturePool.PopFront();
    creature->ResetTurn();
    creature->Energy = 0;
    creature->Speed = 0;
    creature->Species = nullptr;
    return creature;
}

void World::FreeCreaturePool() {
    CreaturePool.Clear();
    released_.clear();
}

void World::Release(std::unique_ptr<TEvoCreature> creature) { released_.push_back(std::move(creature)); }

void World::FreeReleased() { released_.clear(); }

}  // namespace tavones
