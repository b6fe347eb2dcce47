#include "sim/World.h"

#include <algorithm>

namespace tavones {

World::World(Settings& s, RandomGenerator& random, int populationHardLimit)
    : settings(s),
      rng(random),
      CensusCounts(&ownCensus_),
      Population(*this),
      populationHardLimit_(populationHardLimit) {}

World::~World() = default;

int World::PopulationLimit() const { return std::min(settings.SaverOptions.MaxCreatures, populationHardLimit_); }

void World::ClearCensus() {
    CensusCounts->fill(0);
    MaleCounts.fill(0);
    FemaleCounts.fill(0);
    PopulationTotal = 0;
}

void World::ClearStepCounts() {
    DiedCount = 0;
    BornCount = 0;
    EatenCount = 0;
}

bool World::NewbornsCertainToDrop() const {
    const std::int64_t c = static_cast<std::int64_t>(Population.Count());
    const std::int64_t n = static_cast<std::int64_t>(Newborns.size()) + DroppedNewborns;
    return c + n - 1 > PopulationLimit();
}

std::unique_ptr<TEvoCreature> World::CreateCreature() {
    if (spare_.empty()) {
        ++allocated_;
        return std::make_unique<TEvoCreature>(nextSerial_++);
    }
    std::unique_ptr<TEvoCreature> creature = std::move(spare_.back());
    spare_.pop_back();
    *creature = TEvoCreature(nextSerial_++);
    return creature;
}

void World::Free(std::unique_ptr<TEvoCreature> creature) { spare_.push_back(std::move(creature)); }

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
    while (!CreaturePool.empty()) Free(CreaturePool.PopFront());
    FreeReleased();
}

void World::Release(std::unique_ptr<TEvoCreature> creature) { released_.push_back(std::move(creature)); }

void World::FreeReleased() {
    for (auto& creature : released_) Free(std::move(creature));
    released_.clear();
}

}  // namespace tavones
