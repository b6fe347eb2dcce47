// Settings files can hold any 32-bit value. Each case must give a running
// simulation: bounded work and memory, no overflow (checked under UBSan).
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "sim/NullCreatureCanvas.h"

namespace tavones {
namespace {

using namespace test;

// Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
constexpr int IntMax = 2147483647;
constexpr int IntMinValue = -2147483647 - 1;

// One simulation step, in the order a real step uses. The census and step counts are cleared
// first, then the population moves, interacts and is drawn onto a canvas that draws nothing.
void RunSteps(TestWorld& t, int steps) {
    NullCreatureCanvas canvas;
    for (int i = 0; i < steps; ++i) {
        t.world.ClearCensus();
        t.world.ClearStepCounts();
        t.world.Population.Update();
        t.world.Population.Interact();
        t.world.Population.DrawAll(canvas);
    }
}

// Free babies and IntMax children per mating would never end if unbounded. Encounters must stop at
// World::MatingChildLimit babies, and with MaxCreatures at IntMax all of them are admitted and
// counted as born.
TEST(ExtremeSettingsTest, EndlessFreeBabiesAreBoundedPerMating) {
    TestWorld t;
    t.settings.SaverOptions.MaxCreatures = IntMax;
    tCreatureProperties& s = t.Species(Rose);
    s.NumberOfChildren = IntMax;
    s.BirthEnergy = 0;  // babies cost nothing: parents never run out
    t.Place(Rose, 5, 5, 100, -2, 0, tSex::Male);
    t.Place(Rose, 6, 5, 100, -2, 0, tSex::Female);
    t.world.Population.SortByPosition();
    t.world.Population.Encounters();
    EXPECT_EQ(t.world.Newborns.size(), static_cast<std::size_t>(World::MatingChildLimit));
    t.world.Population.AddNewborns();
    EXPECT_EQ(t.world.BornCount, World::MatingChildLimit);
}

// Ninety babies against a limit of 10: at most 11 are held, and the rest are only counted in
// DroppedNewborns, so the two numbers add up to 90. Admission then overflows and no baby joins,
// leaving just the parents.
TEST(ExtremeSettingsTest, BabiesBeyondCertainOverflowAreNotKept) {
    TestWorld t;
    t.settings.SaverOptions.MaxCreatures = 10;
    t.Species(Rose).NumberOfChildren = 90;
    t.Species(Rose).BirthEnergy = 0;
    t.Place(Rose, 5, 5, 100, -2, 0, tSex::Male);
    t.Place(Rose, 6, 5, 100, -2, 0, tSex::Female);
    t.world.Population.SortByPosition();
    t.world.Population.Encounters();
    EXPECT_LE(t.world.Newborns.size(), 11u);
    EXPECT_EQ(static_cast<std::int64_t>(t.world.Newborns.size()) + t.world.DroppedNewborns, 90);
    t.world.Population.AddNewborns();
    EXPECT_TRUE(t.world.OverflowFlag);
    EXPECT_EQ(t.world.Population.Count(), 2u);
}

// Millions requested per species with MaxCreatures at IntMax: seeding still stops one above
// World::PopulationHardLimit, and a step does not push the count past it.
TEST(ExtremeSettingsTest, SeedingMillionsStopsAtTheHardLimit) {
    TestWorld t;
    t.settings.SaverOptions.MaxCreatures = IntMax;
    for (int i = 0; i < SpeciesCount; ++i) t.Species(i).StartingCount = 3000000;
    t.world.Population.SeedPopulation();
    EXPECT_EQ(t.world.Population.Count(), static_cast<std::size_t>(World::PopulationHardLimit) + 1);
    RunSteps(t, 1);
    EXPECT_LE(t.world.Population.Count(), static_cast<std::size_t>(World::PopulationHardLimit) + 1);
}

TEST(ExtremeSettingsTest, ValuesAtTheEndsOfTheRangeRunWithoutOverflow) {
    struct Case {
        const char* what;
        int influence, children, minEnergy, maxEnergy, birthEnergy, stepSize;
    };
    const Case cases[] = {
        {"huge step", 3, 4, 1, IntMax, IntMax, IntMax},
        {"most negative step", 3, 4, IntMinValue, IntMax, IntMax, IntMinValue},
        {"negative max energy", 3, 4, 1, -50, 10, 3},
        {"negative influence", -5, 4, 1, 100, 10, 3},
        {"huge influence", IntMax, 4, IntMinValue, IntMax, 1, 2},
        {"most negative everything", IntMinValue, IntMinValue, IntMinValue, IntMinValue, IntMinValue, IntMinValue},
        {"largest everything", IntMax, IntMax, IntMax, IntMax, IntMax, IntMax},
        {"immortal brawlers", 1, 0, IntMinValue, IntMax, IntMax, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case uses seed 11 and a limit of 400, so the count may reach at most 401, one above
        // the limit.
        TestWorld t(11);
        t.settings.SaverOptions.MaxCreatures = 400;
        for (int i = 0; i < SpeciesCount; ++i) {
            tCreatureProperties& p = t.Species(i);
            p.InfluenceDistance = c.influence;
            p.NumberOfChildren = c.children;
            p.MinEnergy = c.minEnergy;
            p.MaxEnergy = c.maxEnergy;
            p.BirthEnergy = c.birthEnergy;
            p.StepSize = i % 2 == 0 ? c.stepSize : -c.stepSize / 2;
            p.StartingCount = 30;
        }
        t.world.Population.SeedPopulation();
        RunSteps(t, 20);
        EXPECT_LE(t.world.Population.Count(), 401u);
    }
}

// The grid runs from 0 to WorldMax on each axis, whatever the sign of WorldMax. So with WorldMaxX
// of -6, X must stay within -6 to 0, and a zero size pins a coordinate to 0.
TEST(ExtremeSettingsTest, TinyAndDegenerateGridsKeepCreaturesInBounds) {
    for (const auto& grid : {std::pair{0, 0}, std::pair{-6, -1}, std::pair{1, 0}}) {
        TestWorld t(5);
        t.world.WorldMaxX = grid.first;
        t.world.WorldMaxY = grid.second;
        for (int i = 0; i < SpeciesCount; ++i) t.Species(i).StartingCount = 20;
        t.world.Population.SeedPopulation();
        RunSteps(t, 30);
        for (std::size_t i = 0; i < t.world.Population.Count(); ++i) {
            const TEvoCreature& c = *t.world.Population[i];
            EXPECT_GE(c.X, std::min(0, grid.first));
            EXPECT_LE(c.X, std::max(0, grid.first));
            EXPECT_GE(c.Y, std::min(0, grid.second));
            EXPECT_LE(c.Y, std::max(0, grid.second));
        }
    }
}

}  // namespace
}  // namespace tavones
