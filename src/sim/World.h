#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "sim/CensusRow.h"
#include "sim/CreatureQueue.h"
#include "sim/TEvoCreature.h"
#include "sim/TEvoCreatureList.h"
#include "store/Settings.h"
#include "util/SaturatingMath.h"

namespace tavones {

class RandomGenerator;

// The state of one simulation run: the population, the pool of the dead, the
// step's newborns, the census and the run counters, the grid size and the
// generator. Species rules come from the working records of `settings`; the
// default catalogue is used for seeding when `settings.SettingsLoaded` is
// clear. Two worlds never share anything but what their owners pass in.
class World {
public:
    // However large MaxCreatures is, the population never exceeds this
    // (plus the one creature seeding may add), so that memory and the work
    // of a step stay bounded with any settings file.
    static constexpr int PopulationHardLimit = 250000;
    // Babies of one mating beyond this number are not made: the settings
    // dialog and evolution keep NumberOfChildren at 20 or less.
    static constexpr int MatingChildLimit = 100;

    // `populationHardLimit` below PopulationHardLimit keeps long test runs
    // short.
    World(Settings& settings, RandomGenerator& random, int populationHardLimit = PopulationHardLimit);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Settings& settings;
    RandomGenerator& rng;
    // Largest cell column and row a creature may occupy.
    int WorldMaxX = 0;
    int WorldMaxY = 0;

    // The census row being counted: the newest history row of the run loop
    // when it provides one, else a row of the world's own.
    CensusRow* CensusCounts;
    CensusRow MaleCounts{};
    CensusRow FemaleCounts{};
    std::int32_t PopulationTotal = 0;
    std::int32_t BornCount = 0;
    std::int32_t DiedCount = 0;
    std::int32_t EatenCount = 0;
    bool OverflowFlag = false;

    // Starts counting the living afresh: the census row, the sexes and the
    // total.
    void ClearCensus();
    // Starts counting a step's births, deaths and meals afresh.
    void ClearStepCounts();
    bool Closing = false;

    TEvoCreatureList Population;
    CreatureQueue CreaturePool;
    std::vector<std::unique_ptr<TEvoCreature>> Newborns;
    // Babies of the current step that were certain to be dropped at admission
    // and were therefore never kept (see TryBreed).
    std::int64_t DroppedNewborns = 0;
    // The last compatible mate out of reach seen in the current turn.
    TEvoCreature* SeenMate = nullptr;

    // MaxCreatures, held to the hard limit.
    int PopulationLimit() const;
    // Creature objects made since the world was created; freed ones are
    // reused, so this is the world's peak.
    std::size_t AllocatedCreatures() const { return allocated_; }
    // True when this step's newborns so far already exceed what admission
    // accepts, so that every further baby is dropped with them.
    bool NewbornsCertainToDrop() const;

    // A pooled creature made ready for InitFromProperties, or a new one.
    std::unique_ptr<TEvoCreature> ObtainCreature();
    // A creature as made by Create: a fresh identity, every field cleared.
    std::unique_ptr<TEvoCreature> CreateCreature();
    void FreeCreaturePool();
    // Frees a creature nothing names any more.
    void Free(std::unique_ptr<TEvoCreature> creature);
    // Frees a creature that another creature may still name in Counterpart,
    // Prey or Partner: it lives on until the end of the next Update.
    void Release(std::unique_ptr<TEvoCreature> creature);
    void FreeReleased();

    // Twelve species records: the working ones.
    tCreatureProperties& Record(int index) { return settings.CreatureProperties[static_cast<std::size_t>(index)]; }

    void IncreaseDied() { SaturatingIncrement(DiedCount); }
    void IncreaseEaten() { SaturatingIncrement(EatenCount); }

    // A scratch creature for babies that are made only for their effect on
    // the parents and the generator.
    TEvoCreature& Scratch() { return scratch_; }

private:
    void PrefetchNextCreatures() const;
    void OrderSpares();

    int populationHardLimit_;
    CensusRow ownCensus_{};
    TEvoCreature::Serial nextSerial_ = 1;
    std::size_t allocated_ = 0;
    TEvoCreature scratch_{0};
    std::vector<std::unique_ptr<TEvoCreature>> released_;
    // Freed creature objects kept for CreateCreature, so that steady runs
    // and repopulations allocate nothing; never more than the population's
    // peak.
    std::vector<std::unique_ptr<TEvoCreature>> spare_;
    std::vector<std::unique_ptr<TEvoCreature>> spareScratch_;
    std::vector<std::size_t> spareRuns_;
};

}  // namespace tavones
