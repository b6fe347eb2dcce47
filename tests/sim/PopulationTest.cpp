/*
 * Tests of the creature list's life cycle. Each test builds a TestWorld and either seeds it,
 * places creatures by hand, or fills Newborns directly, then drives part of a step: SortByPosition
 * followed by Encounters for one meeting, or Update, Interact and DrawAll for a whole step. What
 * is checked covers seeding and admission against MaxCreatures, sex balance, when deaths and
 * births are counted, draw order, and that SortByPosition, FindX and the cell index agree with
 * plain reference results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TestWorld.h"
#include "sim/NullCreatureCanvas.h"

namespace tavones {
namespace {

using namespace test;

// Gives every species the same StartingCount, so one number sets the size of a seeded world.
void SetStartingCounts(TestWorld& t, int each) {
    for (int i = 0; i < SpeciesCount; ++i) t.Species(i).StartingCount = each;
}

TEST(PopulationTest, SeedingStopsOneAboveTheLimit) {
    struct Case {
        int maxCreatures, each;
        std::size_t want;
    };
    // With a limit of 500, 50 per species stops at 501, one above the limit, while 10 per species
    // gives 120 and stays below it. A negative limit still lets one creature in, and zero
    // requested gives zero however large the limit.
    const Case cases[] = {{500, 50, 501}, {500, 10, 120}, {-7, 10, 1}, {0, 0, 0}, {2147483647, 0, 0}};
    for (const Case& c : cases) {
        TestWorld t;
        t.settings.SaverOptions.MaxCreatures = c.maxCreatures;
        SetStartingCounts(t, c.each);
        t.world.Population.SeedPopulation();
        EXPECT_EQ(t.world.Population.Count(), c.want) << c.maxCreatures << " " << c.each;
        // PopulationTotal must already match the list right after seeding, before any step has
        // been drawn.
        EXPECT_EQ(static_cast<std::size_t>(t.world.PopulationTotal), c.want);
    }
}

// With SettingsLoaded false, seeding takes starting energy from the catalogue and not from the
// working record. Each creature must still point at the working record, and the deliberately low
// BirthEnergy set there must not show in the energies.
TEST(PopulationTest, SeedingTakesEnergyFromTheCatalogueWhenNotLoaded) {
    TestWorld t;
    t.settings.SettingsLoaded = false;
    SetStartingCounts(t, 0);
    t.Species(Ogre).StartingCount = 200;
    t.Species(Ogre).BirthEnergy = 1;    // working record: would give energy 0
    t.Species(Ogre).MinEnergy = -1000;  // rules: from the working record
    t.world.Population.SeedPopulation();
    int maxEnergy = 0;
    for (std::size_t i = 0; i < t.world.Population.Count(); ++i) {
        EXPECT_EQ(t.world.Population[i]->Species, &t.Species(Ogre));
        maxEnergy = std::max(maxEnergy, t.world.Population[i]->Energy);
        EXPECT_TRUE(t.world.Population[i]->IsAlive());
    }
    EXPECT_GT(maxEnergy, 2);  // catalogue BirthEnergy 70
}

// 400 ants split within 12 of even, which only holds because each sex draw looks at the counts
// made so far.
TEST(PopulationTest, SexDrawsSeeTheCountsSoFar) {
    TestWorld t;
    SetStartingCounts(t, 0);
    t.Species(Ant).StartingCount = 400;
    t.world.Population.SeedPopulation();
    const int males = t.world.MaleCounts[Ant], females = t.world.FemaleCounts[Ant];
    EXPECT_EQ(males + females, 400);
    EXPECT_LE(std::abs(males - females), 12);  // balanced far more tightly than coin flips
}

TEST(PopulationTest, NewbornsJoinTogetherOrNotAtAll) {
    struct Case {
        int population, newborns;
        bool overflow;
        std::size_t after;
    };
    // The limit is 500 and admission allows up to 501. So 499+2 and 500+1 both reach 501 and join,
    // while 499+3 would make 502 and none of the three joins. Newborns is emptied in every case,
    // and BornCount counts only the babies that were admitted.
    const Case cases[] = {{499, 3, true, 499}, {499, 2, false, 501}, {0, 0, false, 0}, {500, 1, false, 501}};
    for (const Case& c : cases) {
        TestWorld t;
        t.settings.SaverOptions.MaxCreatures = 500;
        for (int i = 0; i < c.population; ++i) t.Place(Ant, i % 20, i % 20, 50, 1);
        for (int i = 0; i < c.newborns; ++i) t.world.Newborns.push_back(t.Loose(Ant, 1, 1, 10, 1));
        t.world.Population.AddNewborns();
        EXPECT_EQ(t.world.OverflowFlag, c.overflow) << c.population << "+" << c.newborns;
        EXPECT_EQ(t.world.Population.Count(), c.after);
        EXPECT_EQ(t.world.BornCount, c.overflow ? 0 : c.newborns);
        EXPECT_TRUE(t.world.Newborns.empty());
    }
}

TEST(PopulationTest, ParentsPayForBabiesThatAreDroppedAtOverflow) {
    // With the limit already reached the babies cannot join, but the mating
    // happens and costs as many babies as it would have made.
    for (const bool full : {false, true}) {
        // Both passes use seed 9, so the parents' energies can be compared across the roomy and
        // the full run.
        TestWorld t(9);
        t.settings.SaverOptions.MaxCreatures = full ? 1 : 500;
        TEvoCreature& m = t.Place(ButterFly, 5, 5, 45, 3, 100, tSex::Male);
        TEvoCreature& f = t.Place(ButterFly, 6, 6, 45, 3, 200, tSex::Female);
        t.world.Population.SortByPosition();
        t.world.Population.Encounters();
        const std::int64_t made = static_cast<std::int64_t>(t.world.Newborns.size()) + t.world.DroppedNewborns;
        EXPECT_GT(made, 0);
        // Same seed, same draws: the same parents' energy either way.
        EXPECT_EQ(m.Energy, f.Energy);
        // Static so that the roomy run's energy survives into the full run; this relies on the
        // loop taking false before true.
        static int energyWhenRoomy = 0;
        if (!full) {
            energyWhenRoomy = m.Energy;
        } else {
            EXPECT_EQ(m.Energy, energyWhenRoomy);
            // Once overflow is certain, further babies are only counted in DroppedNewborns and are
            // not kept.
            EXPECT_LE(t.world.Newborns.size(), 2u);  // kept only until overflow was certain
        }
        t.world.Population.AddNewborns();
        EXPECT_EQ(t.world.OverflowFlag, full);
    }
}

TEST(PopulationTest, TheStarvedLeaveAtTheNextStepAndAreCountedThen) {
    TestWorld t;
    // Energy 3 drops to 1 after one move. The ant stays in the list through Interact and DrawAll
    // and is removed only by the next Update.
    TEvoCreature& ant = t.Place(Ant, 5, 5, 3, 2, -1);  // MinEnergy 2: moving costs 2 -> 1
    t.world.Population.Update();
    EXPECT_EQ(ant.Energy, 1);
    EXPECT_EQ(t.world.Population.Count(), 1u);
    t.world.Population.Interact();
    NullCreatureCanvas canvas;
    t.world.Population.DrawAll(canvas);
    EXPECT_EQ(t.world.PopulationTotal, 1);  // still drawn in its last frame
    EXPECT_EQ(t.world.DiedCount, 0);
    t.world.Population.Update();
    EXPECT_EQ(t.world.Population.Count(), 0u);
    EXPECT_EQ(t.world.DiedCount, 1);
    // The removed creature's object goes back into CreaturePool, so it is kept for reuse rather
    // than destroyed.
    EXPECT_EQ(t.world.CreaturePool.size(), 1u);
}

// The 31-energy ogre loses its fight to the 100-energy neighbour during Encounters, and that is
// where its death is counted. Resetting DiedCount then shows that the Update which removes the
// body adds nothing more.
TEST(PopulationTest, KilledInAFightIsNotCountedTwice) {
    TestWorld t;
    TEvoCreature& weak = t.Place(Ogre, 5, 5, 31, 3, 9);
    t.Place(Ogre, 5, 6, 100, 3, 9);
    t.world.Population.SortByPosition();
    t.world.Population.Encounters();
    EXPECT_EQ(weak.Activity, tActivity::Dead);
    EXPECT_EQ(t.world.DiedCount, 1);
    t.world.DiedCount = 0;
    t.world.Population.Update();
    EXPECT_EQ(t.world.DiedCount, 0);
    EXPECT_EQ(t.world.Population.Count(), 1u);
}

TEST(PopulationTest, NewbornsAreDrawnLastInTheFrameOfTheirBirth) {
    TestWorld t;
    t.Place(ButterFly, 5, 5, 45, 3, 0, tSex::Male);
    t.Place(ButterFly, 5, 5, 45, 3, 0, tSex::Female);
    // The tree sits far from the butterflies, so only the butterfly pair can breed in Interact.
    t.Place(Tree, 20, 20, 100, -2);
    t.world.Population.Update();
    const std::size_t before = t.world.Population.Count();
    t.world.Population.Interact();
    ASSERT_GT(t.world.Population.Count(), before);
    EXPECT_EQ(t.world.BornCount, static_cast<int>(t.world.Population.Count() - before));
    NullCreatureCanvas canvas;
    t.world.Population.DrawAll(canvas);
    EXPECT_EQ(t.world.PopulationTotal, static_cast<int>(t.world.Population.Count()));
    // Babies are appended after every existing creature, so the last entry in the list is a
    // butterfly and not the tree.
    EXPECT_EQ(t.world.Population[t.world.Population.Count() - 1]->Species, &t.Species(ButterFly));
}

TEST(PopulationTest, FindXTable) {
    TestWorld t;
    for (int x : {1, 3, 3, 3, 7, 9}) t.Place(Ant, x, 0, 50, 1);
    t.world.Population.SortByPosition();
    struct Case {
        int v, want;
    };
    // The expected indexes are fixed answers for X values 1, 3, 3, 3, 7, 9. Beyond those exact
    // values, the loop below checks that every creature before the returned index has X of at most
    // v.
    const Case cases[] = {{3, 2}, {1, 0}, {9, 5}, {2, 1}, {0, 0}, {8, 5}, {6, 3}};
    for (const Case& c : cases) {
        const int found = t.world.Population.FindX(c.v);
        EXPECT_EQ(found, c.want) << c.v;
        // Never past the first creature with X >= v + 1.
        for (int i = 0; i < found; ++i) EXPECT_LT(t.world.Population[static_cast<std::size_t>(i)]->X, c.v + 1);
    }
    TestWorld empty;
    // An empty list gives 0.
    EXPECT_EQ(empty.world.Population.FindX(4), 0);
}

TEST(PopulationTest, SortIsStableByColumnThenRow) {
    TestWorld t;
    RandomGenerator place(77);
    std::vector<std::pair<std::pair<int, int>, TEvoCreature*>> expected;
    for (int i = 0; i < 500; ++i) {
        TEvoCreature& c =
            t.Place(i % SpeciesCount, static_cast<int>(place.Random(6)), static_cast<int>(place.Random(4)), 50, 1);
        expected.push_back({{c.X, c.Y}, &c});
    }
    // The reference order is std::stable_sort on (X, Y), applied in insertion order. Matching it
    // pointer for pointer shows that SortByPosition keeps append order among creatures in the same
    // cell.
    std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    t.world.Population.SortByPosition();
    for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(t.world.Population[i], expected[i].second) << i;
}

// The cell index and the plain walk from FindX must give identical runs.
TEST(PopulationTest, CellIndexWalkMatchesTheFindXWalk) {
    // One run of 150 steps with a fixed seed. The crowded case shrinks the grid to 5 by 4 cells so
    // that many creatures meet.
    auto run = [](bool cellIndex, bool crowded) {
        TestWorld t(2024);
        if (crowded) {
            t.world.WorldMaxX = 4;
            t.world.WorldMaxY = 3;
        }
        t.settings.SaverOptions.MaxCreatures = 3000;
        SetStartingCounts(t, crowded ? 40 : 25);
        t.world.Population.UseCellIndex(cellIndex);
        t.world.Population.SeedPopulation();
        NullCreatureCanvas canvas;
        std::vector<std::int64_t> trace;
        for (int step = 0; step < 150; ++step) {
            t.world.ClearCensus();
            t.world.ClearStepCounts();
            t.world.Population.Update();
            t.world.Population.Interact();
            t.world.Population.DrawAll(canvas);
            trace.push_back(t.world.PopulationTotal);
            trace.push_back(t.world.DiedCount * 1000 + t.world.EatenCount);
            // Taking the next random draw after each step shows whether both walks used the same
            // number of draws, not just reached the same positions.
            trace.push_back(static_cast<std::int64_t>(t.rng.Next() >> 40));
            for (std::size_t i = 0; i < t.world.Population.Count(); ++i)
                trace.push_back(t.world.Population[i]->Energy * 7 + t.world.Population[i]->X);
        }
        return trace;
    };
    EXPECT_EQ(run(true, false), run(false, false));
    EXPECT_EQ(run(true, true), run(false, true));
}

}  // namespace
}  // namespace tavones
