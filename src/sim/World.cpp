#include "sim/World.h"

#include <algorithm>
#include <functional>
#include <iterator>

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
    OrderSpares();
}

void World::OrderSpares() {
    // Spares are named by nothing, so which one a birth takes is not
    // observable; taking them in address order lets the writes of a burst
    // of births stream through memory instead of missing one by one. They
    // come back in the order they were taken, so the vector is a few runs
    // (the spares left, descending; the babies dropped in one piece at
    // admission and the pool's objects released one by one, ascending):
    // runs are found, turned ascending and merged pairwise, then the whole
    // is reversed, as the back is taken first.
    const std::less<const TEvoCreature*> before;
    auto ascending = [&](const std::unique_ptr<TEvoCreature>& a, const std::unique_ptr<TEvoCreature>& b) {
        return before(a.get(), b.get());
    };
    const std::size_t n = spare_.size();
    spareRuns_.clear();
    for (std::size_t i = 0; i < n;) {
        std::size_t j = i + 1;
        if (j < n && ascending(spare_[j], spare_[i])) {
            while (j < n && ascending(spare_[j], spare_[j - 1])) ++j;
            std::reverse(spare_.begin() + static_cast<std::ptrdiff_t>(i),
                         spare_.begin() + static_cast<std::ptrdiff_t>(j));
        } else {
            while (j < n && !ascending(spare_[j], spare_[j - 1])) ++j;
        }
        spareRuns_.push_back(i);
        i = j;
    }
    spareRuns_.push_back(n);
    spareScratch_.resize(n);
    while (spareRuns_.size() > 2) {
        std::size_t kept = 0;
        for (std::size_t k = 0; k + 1 < spareRuns_.size(); k += 2) {
            const auto at = [&](std::size_t r) {
                return std::make_move_iterator(spare_.begin() + static_cast<std::ptrdiff_t>(spareRuns_[r]));
            };
            const std::size_t last = std::min(k + 2, spareRuns_.size() - 1);
            std::merge(at(k), at(k + 1), at(k + 1), at(last),
                       spareScratch_.begin() + static_cast<std::ptrdiff_t>(spareRuns_[k]), ascending);
            spareRuns_[kept++] = spareRuns_[k];
        }
        spareRuns_[kept++] = n;
        spareRuns_.resize(kept);
        spare_.swap(spareScratch_);
    }
    std::reverse(spare_.begin(), spare_.end());
}

}  // namespace tavones
