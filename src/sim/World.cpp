#include "sim/World.h"

#include <algorithm>

#include "util/Prefetch.h"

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
    PrefetchNextCreatures();
    return creature;
}

void World::PrefetchNextCreatures() const {
    // The dead wait long in the pool and the spares, so their memory is
    // cold by the time a birth takes them; births come in bursts, so the
    // next few are asked for early.
    constexpr std::size_t Ahead = 4;
    const std::size_t pooled = std::min(CreaturePool.size(), Ahead);
    for (std::size_t k = 0; k < pooled; ++k) PrefetchForWrite(CreaturePool[k], sizeof(TEvoCreature));
    const std::size_t spares = std::min(spare_.size(), Ahead - pooled);
    for (std::size_t k = 1; k <= spares; ++k) PrefetchForWrite(spare_[spare_.size() - k].get(), sizeof(TEvoCreature));
}

void World::Free(std::unique_ptr<TEvoCreature> creature) { spare_.push_back(std::move(creature)); }

std::unique_ptr<TEvoCreature> World::ObtainCreature() {
    if (CreaturePool.empty()) return CreateCreature();
    std::unique_ptr<TEvoCreature> creature = CreaturePool.PopFront();
    creature->ResetTurn();
    creature->Energy = 0;
    creature->Speed = 0;
    creature->Species = nullptr;
    PrefetchNextCreatures();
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
