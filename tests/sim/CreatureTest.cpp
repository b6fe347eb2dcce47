/*
 * Checks single creature rules: movement with wrap-around, heading vectors, rest, energy caps,
 * when eating continues, the alive test, random initialisation, sex choice, drawing with census
 * counts, and reuse from the pool. TestWorld's Place gives a creature in the world and Loose a
 * free one, with species, position, energy, speed and optional heading and sex. The world is 26
 * columns by 24 rows, so the last column is 25 and the last row 23. Species indices such as Ogre,
 * Ant and Thistle select the default records, and their energies and speeds are quoted beside each
 * case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "sim/CreatureCanvas.h"
#include "sim/HeadingVector.h"
#include "sim/WorldGeometry.h"

namespace tavones {
namespace {

using namespace test;

// Each case starts from a new world; energy falls by the speed on every move.
TEST(CreatureTest, MoveWrapsToTheOppositeEdgeNotByRemainder) {
    struct Case {
        int x, y, heading, speed, wantX, wantY;
    };
    // Heading -1 is practically east; 1131 practically west; 565 about south.
    const Case cases[] = {
        {25, 5, -1, 3, 0, 5},    // past the east edge lands on column 0, not 2
        {0, 5, 1131, 1, 25, 5},  // past the west edge lands on the last column
        {4, 23, 565, 5, 4, 0},   // past the bottom lands on row 0
        {10, 5, -1, 3, 13, 5},   // inside the world: plain move
        {10, 5, -1, 179, 0, 5},  // speed below 180: no drift in Y, wrap in X
    };
    for (const Case& c : cases) {
        TestWorld t;
        TEvoCreature& a = t.Place(Ogre, c.x, c.y, 100, c.speed, c.heading);
        a.Move(t.world);
        EXPECT_EQ(a.X, c.wantX) << c.x << "," << c.heading << "," << c.speed;
        EXPECT_EQ(a.Y, c.wantY) << c.x << "," << c.heading << "," << c.speed;
        EXPECT_EQ(a.Energy, 100 - c.speed);
    }
}

// Moves look their vectors up: every heading, in the table or beyond it,
// gives bit for bit what the calls give.
TEST(CreatureTest, HeadingVectorsAreExactlyTheCosineAndSine) {
    // Headings far outside the table, and one just beyond each end, must match the direct calls as
    // well.
    std::vector<int> headings = {-100000, -2, HeadingRange + 1, 1 << 30};
    for (int h = -1; h <= HeadingRange; ++h) headings.push_back(h);
    for (const int h : headings) {
        // Compares against cos and sin of heading/360 with exact equality, so any table built from
        // them must give the same doubles.
        const double a = static_cast<double>(h) / 360.0;
        const HeadingVector v = HeadingVectorOf(h);
        EXPECT_EQ(v.Cos, std::cos(a)) << h;
        EXPECT_EQ(v.Sin, std::sin(a)) << h;
    }
}

TEST(CreatureTest, RestingAnimalStaysOneStepThenMovesEast) {
    TestWorld t;
    // Heading 0 with energy below the maximum is the resting state.
    TEvoCreature& a = t.Place(Ogre, 5, 5, 50, 3, 0);  // below MaxEnergy 120
    a.Act(t.world);
    EXPECT_EQ(a.X, 5);
    EXPECT_EQ(a.Energy, 50);
    // The rest ends by turning to heading -1, which the next Act follows 3 cells east at a cost of
    // 3 energy.
    EXPECT_EQ(a.Heading, -1);
    a.Act(t.world);
    EXPECT_EQ(a.X, 8);
    EXPECT_EQ(a.Y, 5);
    EXPECT_EQ(a.Energy, 47);
}

TEST(CreatureTest, ActCapsEnergyForAnimalsAndPlants) {
    TestWorld t;
    // 300 is above the Ogre's 120, so Act clips it, and a resting creature with full energy moves
    // off its cell.
    TEvoCreature& full = t.Place(Ogre, 5, 5, 300, 3, 0);  // resting at full energy wanders
    full.Act(t.world);
    EXPECT_EQ(full.Energy, 120);
    // Packs X and Y into one number, so any change of cell fails the check against 5,5.
    EXPECT_NE(full.X * 100 + full.Y, 505);
    // Plants have negative speed; one that starts at 495 is capped at the maximum of 500, and it
    // never moves.
    TEvoCreature& plant = t.Place(Thistle, 2, 2, 495, -12);  // MaxEnergy 500
    plant.Act(t.world);
    EXPECT_EQ(plant.Energy, 500);
    EXPECT_EQ(plant.X, 2);
    TEvoCreature& growing = t.Place(Thistle, 3, 3, 100, -12);
    growing.Act(t.world);
    // A plant grows by the size of its negative speed: 100 + 12 is 112.
    EXPECT_EQ(growing.Energy, 112);
}

TEST(CreatureTest, KeepsEatingOnlyWhileEveryConditionHolds) {
    struct Case {
        const char* what;
        int eaterEnergy, preyEnergy, preyX;
        bool preyDead, keeps;
    };
    // Ogre: MaxEnergy 120, speed 3; the prey a Thistle (MinEnergy 11, speed -4).
    const Case cases[] = {
        {"room, alive, fed, adjacent", 100, 100, 6, false, true},
        {"no room for a bite", 117, 100, 6, false, false},
        {"prey dead", 100, 100, 6, true, false},
        {"prey too thin", 100, 7, 6, false, false},  // 11 + (-4) < 7 is false
        {"prey out of reach", 100, 100, 7, false, false},
    };
    for (const Case& c : cases) {
        TestWorld t;
        TEvoCreature& eater = t.Place(Ogre, 5, 5, c.eaterEnergy, 3, 0);
        TEvoCreature& prey = t.Place(Thistle, c.preyX, 5, c.preyEnergy, -4);
        // The test sets up the eating state by hand; Act is the only call that may drop it.
        eater.Activity = tActivity::Eating;
        eater.Counterpart = &prey;
        if (c.preyDead) prey.Activity = tActivity::Dead;
        eater.Act(t.world);
        EXPECT_EQ(eater.Activity == tActivity::Eating, c.keeps) << c.what;
        // When eating stops, the counterpart link is cleared along with the activity.
        EXPECT_EQ(eater.Counterpart == &prey, c.keeps) << c.what;
        if (c.keeps) {
            EXPECT_EQ(eater.X, 5) << c.what;
        }
    }
}

TEST(CreatureTest, IsAliveTable) {
    struct Case {
        int species, energy, speed;
        bool alive;
    };
    const Case cases[] = {
        {Ogre, 31, 3, true},   {Ogre, 30, 3, false},  // at MinEnergy is dead
        {Ogre, 100, 0, false}, {Ogre, 100, -2, false},
        {Tree, 100, -2, true}, {Tree, 100, 0, false},  // a plant with speed 0 never lives
    };
    for (const Case& c : cases) {
        TestWorld t;
        EXPECT_EQ(t.Place(c.species, 1, 1, c.energy, c.speed).IsAlive(), c.alive) << c.species << " " << c.energy;
    }
}

TEST(CreatureTest, InitFromPropertiesStaysOffTheLastColumnAndRow) {
    TestWorld t;
    // A copy of the Thistle record, changed to StepSize -1.
    tCreatureProperties plant = t.Species(Thistle);
    plant.StepSize = -1;
    for (int i = 0; i < 2000; ++i) {
        auto c = t.world.CreateCreature();
        c->InitFromProperties(t.world, t.Species(Ogre));
        // X below 25 and Y below 23 keep new creatures off the last column and row.
        ASSERT_LT(c->X, 25);
        ASSERT_LT(c->Y, 23);
        // The start energy is even and below 140.
        ASSERT_EQ(c->Energy % 2, 0);
        ASSERT_LT(c->Energy, 2 * 70);
        ASSERT_GE(c->Speed, 1);
        ASSERT_GE(c->Heading, 0);
        // Headings cover 0 to 2260, about 2 pi times 360.
        ASSERT_LE(c->Heading, 2260);
        c->InitFromProperties(t.world, plant);
        ASSERT_EQ(c->Speed, 0);  // StepSize -1: -2 * Random(1) = 0
        ASSERT_EQ(c->Heading, 0);
    }
}

TEST(CreatureTest, SpeciesAlwaysComesFromTheWorkingRecord) {
    TestWorld t;
    auto c = t.world.CreateCreature();
    // The record passed in comes from the defaults, yet Species must point at the world's own
    // working record for that index.
    c->InitFromProperties(t.world, DefaultCreatureProperties()[Rose]);
    EXPECT_EQ(c->Species, &t.Species(Rose));
}

TEST(CreatureTest, ChooseSexBalancesByTheCensus) {
    TestWorld t;
    auto c = t.Loose(Ant, 0, 0, 10, 1);
    t.world.MaleCounts[Ant] = 3;
    t.world.FemaleCounts[Ant] = 1;
    int females = 0;
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) females += c->ChooseSex(t.world) == tSex::Female;
    // With three males and one female, about five draws in six must give a female; the 60000 draws
    // allow a margin of 0.01.
    EXPECT_NEAR(static_cast<double>(females) / draws, 0.8333, 0.01);
    t.world.MaleCounts[Ant] = 0;
    t.world.FemaleCounts[Ant] = 0;
    females = 0;
    for (int i = 0; i < draws; ++i) females += c->ChooseSex(t.world) == tSex::Female;
    // With both counts at zero, the odds are even.
    EXPECT_NEAR(static_cast<double>(females) / draws, 0.5, 0.01);
}

// Records every primitive as text.
class RecordingCanvas final : public CreatureCanvas {
public:
    // Records each primitive as one line of text, in the order Draw calls them, so the whole
    // sequence can be compared at once.
    std::vector<std::string> calls;
    void DrawSpeciesPicture(int s, int l, int t, int r, int b) override {
        calls.push_back("picture " + std::to_string(s) + " " + std::to_string(l) + "," + std::to_string(t) + "-" +
                        std::to_string(r) + "," + std::to_string(b));
    }
    void DrawText(int x, int y, std::string_view text) override {
        calls.push_back("text " + std::string(text) + " " + std::to_string(x) + "," + std::to_string(y));
    }
    void DrawSexMark(tSex sex, int x, int y) override {
        calls.push_back("sex " + std::to_string(static_cast<int>(sex)) + " " + std::to_string(x) + "," +
                        std::to_string(y));
    }
    void DrawActivityMark(tActivity a, int x, int y) override {
        calls.push_back("activity " + std::to_string(static_cast<int>(a)) + " " + std::to_string(x) + "," +
                        std::to_string(y));
    }
    void DrawSpeciesMark(int s, int x, int y) override {
        calls.push_back("mark " + std::to_string(s) + " " + std::to_string(x) + "," + std::to_string(y));
    }
};

TEST(CreatureTest, DrawPlacesEveryMarkAndCounts) {
    TestWorld t;
    TEvoCreature& eater = t.Place(Ogre, 2, 3, 77, 3, 0, tSex::Female);
    TEvoCreature& prey = t.Place(Ant, 3, 3, 10, 1);
    eater.Activity = tActivity::Eating;
    eater.Counterpart = &prey;
    RecordingCanvas canvas;
    // The cell at column 2, row 3, 32 pixels a side, spans 64,96 to 96,128; the energy text sits
    // above it and the marks at its corners.
    eater.Draw(t.world, canvas);
    const std::vector<std::string> want = {"picture 0 64,96-96,128", "text 77 80,80", "sex 1 64,80",
                                           "activity 3 64,128", "mark 1 80,128"};
    EXPECT_EQ(canvas.calls, want);
    // Draw also counts the creature in the population total, the census and the sex counts.
    EXPECT_EQ(t.world.PopulationTotal, 1);
    EXPECT_EQ((*t.world.CensusCounts)[Ogre], 1);
    EXPECT_EQ(t.world.FemaleCounts[Ogre], 1);

    // Flags off, Living: only the picture; a second draw counts again.
    t.Species(Ant).ShowEnergy = t.Species(Ant).ShowSex = false;
    canvas.calls.clear();
    prey.Draw(t.world, canvas);
    prey.Draw(t.world, canvas);
    // With energy and sex hidden, a Living ant draws only its picture, once per call, and each
    // call counts it again.
    EXPECT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ((*t.world.CensusCounts)[Ant], 2);
    EXPECT_EQ(t.world.PopulationTotal, 3);

    // The dead are neither drawn nor counted.
    prey.Activity = tActivity::Dead;
    canvas.calls.clear();
    prey.Draw(t.world, canvas);
    EXPECT_TRUE(canvas.calls.empty());
    // A dead creature adds nothing to any count.
    EXPECT_EQ(t.world.PopulationTotal, 3);
}

TEST(CreatureTest, PooledCreatureKeepsItsIdentityAndFreedOnesNeverMatch) {
    TestWorld t;
    auto c = t.Loose(Ant, 1, 1, 10, 1);
    // A nonzero LastPrey shows which fields survive the pool.
    c->LastPrey = 999;
    const auto id = c->Identity();
    // Pushing it into the pool hands ownership to the world; ObtainCreature must then return this
    // same object.
    t.world.CreaturePool.PushBack(std::move(c));
    auto reused = t.world.ObtainCreature();
    EXPECT_EQ(reused->Identity(), id);
    // Species and energy are reset on reuse while identity and LastPrey are kept.
    EXPECT_EQ(reused->LastPrey, 999u);  // kept until a rule changes it
    EXPECT_EQ(reused->Species, nullptr);
    EXPECT_EQ(reused->Energy, 0);
    // A creature freed outright instead of pooled is gone, so the next one gets a new identity.
    reused.reset();
    auto fresh = t.world.ObtainCreature();
    EXPECT_NE(fresh->Identity(), id);
}

}  // namespace
}  // namespace tavones
