// The population's shortcuts for large worlds: laying the creatures out in
// memory and passing over neighbours that cannot matter. Neither may change
// a result.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "TestWorld.h"
#include "sim/NullCreatureCanvas.h"

namespace tavones {
namespace {

using namespace test;

struct Outcome {
    std::vector<std::int64_t> trace;
    int keptEating = 0;  // creatures still eating right after an Update
    bool inMemoryOrder = true;
};

Outcome RunWorld(std::size_t relayoutFrom, bool crowded) {
    TestWorld t(77);
    if (crowded) {
        t.world.WorldMaxX = 5;
        t.world.WorldMaxY = 4;
    }
    t.settings.SaverOptions.MaxCreatures = 3000;
    for (int i = 0; i < SpeciesCount; ++i) t.Species(i).StartingCount = crowded ? 40 : 30;
    t.world.Population.RelayoutFrom(relayoutFrom);
    t.world.Population.SeedPopulation();
    NullCreatureCanvas canvas;
    Outcome run;
    TEvoCreatureList& population = t.world.Population;
    for (int step = 0; step < 120; ++step) {
        t.world.ClearCensus();
        t.world.ClearStepCounts();
        population.Update();
        for (std::size_t i = 0; i < population.Count(); ++i) {
            const TEvoCreature& c = *population[i];
            // The Counterpart is the one reference the relayout must carry.
            if (c.Activity == tActivity::Eating && c.Counterpart != nullptr) {
                ++run.keptEating;
                run.trace.push_back(static_cast<std::int64_t>(c.Counterpart->Identity()));
            }
            if (i > 0 && !std::less<const TEvoCreature*>()(population[i - 1], population[i])) run.inMemoryOrder = false;
        }
        population.Interact();
        population.DrawAll(canvas);
        run.trace.push_back(t.world.PopulationTotal);
        run.trace.push_back(t.world.BornCount * 1000000 + t.world.DiedCount * 1000 + t.world.EatenCount);
        run.trace.push_back(static_cast<std::int64_t>(t.rng.Next() >> 40));
        for (std::size_t i = 0; i < population.Count(); ++i) {
            const TEvoCreature& c = *population[i];
            run.trace.push_back(static_cast<std::int64_t>(c.Identity()));
            run.trace.push_back((static_cast<std::int64_t>(c.X) << 32) + c.Y);
            run.trace.push_back(c.Energy * 8 + static_cast<int>(c.Activity));
            run.trace.push_back(c.Counterpart == nullptr ? -1 : static_cast<std::int64_t>(c.Counterpart->Identity()));
        }
    }
    return run;
}

TEST(NeighbourWalkTest, LayingCreaturesOutInMemoryChangesNoResult) {
    for (const bool crowded : {false, true}) {
        const Outcome laidOut = RunWorld(0, crowded);
        const Outcome asAllocated = RunWorld(std::numeric_limits<std::size_t>::max(), crowded);
        EXPECT_TRUE(laidOut.inMemoryOrder) << crowded;
        EXPECT_FALSE(asAllocated.inMemoryOrder) << crowded;  // so there was something to move
        EXPECT_GT(laidOut.keptEating, 0) << crowded;
        EXPECT_EQ(laidOut.trace, asAllocated.trace) << crowded;
    }
}

// An eater can keep eating a creature that never joined the list (a newborn
// dropped at admission after a bite): laying out leaves that reference as
// it is, whatever the object outside the list holds.
TEST(NeighbourWalkTest, LayingOutKeepsACounterpartOutsideTheList) {
    TestWorld t;
    t.world.Population.RelayoutFrom(0);
    TEvoCreature& eater = t.Place(Ant, 5, 5, 50, 2);
    t.Place(Ant, 3, 9, 50, 2);
    const TEvoCreature::Serial eaterId = eater.Identity();
    std::unique_ptr<TEvoCreature> rose = t.Loose(Rose, 6, 5, 200, -2);
    eater.Activity = tActivity::Eating;
    eater.Counterpart = rose.get();
    rose->Counterpart = &eater;
    t.world.Population.Update();
    TEvoCreatureList& population = t.world.Population;
    ASSERT_EQ(population.Count(), 2u);
    const std::size_t at = population[0]->Identity() == eaterId ? 0 : 1;
    EXPECT_EQ(population[at]->Activity, tActivity::Eating);
    EXPECT_EQ(population[at]->Counterpart, rose.get());
}

// Two of a kind two cells apart, within each other's influence: the walk
// passes over the other only when neither could be a mate, that is when the
// sexes are the same. A sex other than male or female is a case of its own.
TEST(NeighbourWalkTest, OnlyAnEqualSexOutOfReachIsPassedOver) {
    struct Case {
        int a, b;
        bool mates;
    };
    const Case cases[] = {{0, 0, false}, {1, 1, false}, {0, 1, true}, {2, 2, false},
                          {2, 3, true},  {0, 2, true},  {1, 3, true}};
    for (const Case& c : cases) {
        TestWorld t;
        TEvoCreature& a = t.Place(ButterFly, 5, 5, 45, 3, 100, static_cast<tSex>(c.a));
        TEvoCreature& b = t.Place(ButterFly, 7, 5, 45, 3, 200, static_cast<tSex>(c.b));
        t.world.Population.SortByPosition();
        t.world.Population.Encounters();
        EXPECT_EQ(a.Partner == &b, c.mates) << c.a << " " << c.b;
        EXPECT_EQ(b.Partner == &a, c.mates) << c.a << " " << c.b;
        EXPECT_EQ(a.Activity, tActivity::Living);
    }
}

// Turns pass over neighbours already seen unable to act. A plant that bred
// in an earlier turn and is then bitten by its eater is being eaten, and
// can act again: a later turn must still find it.
TEST(NeighbourWalkTest, APlantBittenAfterBreedingIsFoundAgain) {
    TestWorld t;
    TEvoCreature& m = t.Place(Rose, 2, 5, 200, -2, 0, tSex::Male);
    TEvoCreature& f = t.Place(Rose, 3, 5, 200, -2, 0, tSex::Female);
    TEvoCreature& ant = t.Place(Ant, 4, 5, 50, 2);
    TEvoCreature& g = t.Place(Rose, 5, 5, 200, -2, 0, tSex::Male);
    ant.Activity = tActivity::Eating;
    ant.Counterpart = &f;
    t.world.Population.SortByPosition();
    t.world.Population.Encounters();
    EXPECT_EQ(m.Activity, tActivity::Breeding);  // with f, in m's turn
    EXPECT_EQ(f.Activity, tActivity::Breeding);  // bitten, then bred again
    EXPECT_EQ(ant.Counterpart, &f);
    EXPECT_EQ(g.Activity, tActivity::Breeding);  // found f in its turn
}

}  // namespace
}  // namespace tavones
