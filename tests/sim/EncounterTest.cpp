/*
 * Checks what happens when creatures meet: steering toward prey, eating animals and plants, death
 * counters, the food list test, choosing prey and partners, breeding of animals and plants, fights
 * between mates, and where an influence rectangle reaches. Most tests place creatures with
 * TestWorld and then call SortByPosition before Encounters, so Encounters works on a population
 * ordered by position. Expected numbers come from the default species records quoted in the cases.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"

namespace tavones {
namespace {

using namespace test;

TEST(EncounterTest, SteerHeadingTable) {
    struct Case {
        int dx, dy, heading;
    };
    // Headings are atan2(dy, dx) times 360, rounded, with negative ones raised by 2261: 5,-1 gives
    // -71.07, that is -71, plus 2261 makes 2190.
    const Case cases[] = {
        {0, 3, 2261},  {0, -3, 2261}, {0, 0, 2261},  // straight above or below points east
        {5, -1, 2190},                               // h = -71
        {3, 0, 0},     {-2, 0, 1131}, {1, 1, 283},   // 45 degrees: 282.74 rounds to 283
    };
    for (const Case& c : cases) {
        TestWorld t;
        TEvoCreature& a = t.Place(Ogre, 10, 10, 100, 3, 7);
        TEvoCreature& b = t.Place(Ant, 10 + c.dx, 10 + c.dy, 10, 1);
        // Prey is set by hand; Steer records the prey's identity in LastPrey.
        a.Prey = &b;
        a.HasPrey = true;
        a.Steer();
        EXPECT_EQ(a.Heading, c.heading) << c.dx << "," << c.dy;
        EXPECT_EQ(a.LastPrey, b.Identity());
    }
}

TEST(EncounterTest, EatingAnAnimalTakesAllItsEnergy) {
    TestWorld t;
    TEvoCreature& ogre = t.Place(Ogre, 5, 5, 60, 3, 9);
    TEvoCreature& ant = t.Place(Ant, 6, 5, 40, 1);
    // LastPrey already names the ant so that eating it can be seen to clear LastPrey.
    ogre.LastPrey = ant.Identity();
    ogre.Eat(t.world, ant);
    // An animal eaten takes all of the prey's energy at once: 60 + 40 is 100.
    EXPECT_EQ(ogre.Energy, 100);
    EXPECT_EQ(ant.Energy, 0);
    EXPECT_EQ(ant.Activity, tActivity::Dead);
    EXPECT_EQ(ogre.Activity, tActivity::Eating);
    EXPECT_EQ(ogre.Counterpart, &ant);
    EXPECT_EQ(ant.Counterpart, &ogre);
    EXPECT_EQ(ogre.LastPrey, 0u);
    EXPECT_NE(ogre.Heading, 0);  // a new heading after a kill (0 only by chance)
    // Eaten while Living: neither counter.
    EXPECT_EQ(t.world.DiedCount + t.world.EatenCount, 0);
}

TEST(EncounterTest, CheckDeathCountersByActivity) {
    struct Case {
        tActivity activity;
        int died, eaten;
    };
    const Case cases[] = {{tActivity::Competing, 1, 0},
                          {tActivity::BeingEaten, 0, 1},
                          {tActivity::Living, 0, 0},
                          {tActivity::Eating, 0, 0}};
    for (const Case& c : cases) {
        TestWorld t;
        // The energy of 0 makes CheckDeath end the ant whatever its activity.
        TEvoCreature& a = t.Place(Ant, 1, 1, 0, 1);
        a.Activity = c.activity;
        a.CheckDeath(t.world);
        EXPECT_EQ(a.Activity, tActivity::Dead);
        EXPECT_EQ(t.world.DiedCount, c.died);
        EXPECT_EQ(t.world.EatenCount, c.eaten);
    }
}

TEST(EncounterTest, EatsIsACaseSensitiveSubstringTest) {
    TestWorld t;
    auto bluebird = t.Loose(Bluebird, 0, 0, 10, 1);
    auto butterfly = t.Loose(ButterFly, 0, 0, 10, 1);  // "ButterFly" vs the list's "Butterfly"
    auto ant = t.Loose(Ant, 0, 0, 10, 1);
    auto rose = t.Loose(Rose, 0, 0, 10, -2);
    // The test is a case-sensitive substring search, so ButterFly is not found in a list that
    // holds Butterfly.
    EXPECT_FALSE(bluebird->Eats(*butterfly));
    EXPECT_TRUE(bluebird->Eats(*ant));
    t.Species(Ant).DisplayName = "";
    EXPECT_FALSE(bluebird->Eats(*ant));  // an empty name never matches
    t.Species(Rose).FoodList = "Ant";
    EXPECT_FALSE(rose->Eats(*ant));  // plants eat nothing
    t.Species(Ogre).DisplayName = "Ogre";
    t.Species(Bluebird).FoodList = "Bird,Ogre";
    auto own = t.Loose(Bluebird, 1, 0, 10, 1);
    t.Species(Bluebird).FoodList += ",Bluebird";
    // Even when its own name is in its food list, a creature rates its own species as a rival,
    // never as food.
    EXPECT_EQ(bluebird->Assess(*own), tAssessment::Rival);  // never eats its own kind
}

TEST(EncounterTest, AssessPicksTheFirstPreyOutOfReachAndTheSecondClearsIt) {
    TestWorld t;
    TEvoCreature& ogre = t.Place(Ogre, 5, 5, 60, 3);
    TEvoCreature& a1 = t.Place(Ant, 7, 5, 10, 1);
    TEvoCreature& a2 = t.Place(Ant, 8, 5, 10, 1);
    // a1 is two cells away, so it is food out of reach; the first such prey is taken as the
    // target.
    EXPECT_EQ(ogre.Assess(a1), tAssessment::FoodOutOfReach);
    EXPECT_TRUE(ogre.HasPrey);
    EXPECT_EQ(ogre.Prey, &a1);
    // A second prey out of reach clears HasPrey but leaves the Prey pointer on a1, so HasPrey
    // alone says whether a target is chosen.
    EXPECT_EQ(ogre.Assess(a2), tAssessment::FoodOutOfReach);
    EXPECT_FALSE(ogre.HasPrey);
    EXPECT_EQ(ogre.Prey, &a1);
    // Chased something before: Prey stays none throughout.
    TEvoCreature& other = t.Place(Ogre, 15, 15, 60, 3);
    // A nonzero LastPrey means it has been chasing before, and Assess then picks no new prey.
    other.LastPrey = 12345;
    EXPECT_EQ(other.Assess(a1), tAssessment::FoodOutOfReach);
    EXPECT_FALSE(other.HasPrey);
    EXPECT_EQ(other.Prey, nullptr);
}

TEST(EncounterTest, AdjacentMatesBreedAndBabiesCostHalfTheirEnergy) {
    TestWorld t;
    // ButterFly: BirthEnergy 10, NumberOfChildren 15, MaxEnergy 50.
    TEvoCreature& m = t.Place(ButterFly, 5, 5, 45, 3, 100, tSex::Male);
    TEvoCreature& f = t.Place(ButterFly, 6, 6, 45, 3, 200, tSex::Female);
    m.LastPrey = 4;
    m.LastPartner = 5;
    f.LastPrey = 6;
    // Encounters runs over the population in position order, so it is sorted first.
    t.world.Population.SortByPosition();
    t.world.Population.Encounters();
    EXPECT_EQ(m.Activity, tActivity::Breeding);
    EXPECT_EQ(f.Activity, tActivity::Breeding);
    // Breeding sets both headings to 0 and clears the male's LastPrey and LastPartner.
    EXPECT_EQ(m.Heading, 0);
    EXPECT_EQ(f.Heading, 0);
    EXPECT_EQ(m.LastPrey, 0u);
    EXPECT_EQ(m.LastPartner, 0u);
    // The female's LastPrey is left as it was.
    EXPECT_EQ(f.LastPrey, 6u);  // the mate's stay
    int paid = 0;
    for (auto& baby : t.world.Newborns) {
        EXPECT_EQ(baby->X, 5);
        EXPECT_EQ(baby->Y, 5);
        // Every baby appears on the male's cell, and each parent pays half of the baby's energy;
        // the sum paid comes off each parent.
        paid += baby->Energy / 2;
    }
    ASSERT_FALSE(t.world.Newborns.empty());
    EXPECT_LE(t.world.Newborns.size(), 15u);
    EXPECT_EQ(m.Energy, 45 - paid);
    EXPECT_EQ(f.Energy, 45 - paid);
    // Stopped only by the child limit or a parent at 2 * BirthEnergy or less.
    EXPECT_TRUE(t.world.Newborns.size() == 15u || m.Energy <= 20);
}

TEST(EncounterTest, MatesWithTooLittleEnergyFightInBothTurns) {
    TestWorld t;
    TEvoCreature& m = t.Place(ButterFly, 5, 5, 15, 3, 100, tSex::Male);
    TEvoCreature& f = t.Place(ButterFly, 5, 6, 15, 2, 200, tSex::Female);
    // A low MinEnergy keeps both alive through the fight so the losses can be counted.
    t.Species(ButterFly).MinEnergy = -100;
    t.world.Population.SortByPosition();
    t.world.Population.Encounters();
    EXPECT_EQ(m.Activity, tActivity::Competing);
    EXPECT_EQ(f.Activity, tActivity::Competing);
    // Each loses twice the other's speed, once in each turn: the male 2 * 2 from the female's
    // speed 2, the female 2 * 3.
    EXPECT_EQ(m.Energy, 15 - 2 * 2);
    EXPECT_EQ(f.Energy, 15 - 2 * 3);
    EXPECT_TRUE(t.world.Newborns.empty());
}

TEST(EncounterTest, PlantsBreedAcrossTheInfluenceRectWithBabiesAnywhere) {
    TestWorld t;
    // Rose: InfluenceDistance 3, BirthEnergy 12.
    TEvoCreature& m = t.Place(Rose, 5, 5, 100, -2, 0, tSex::Male);
    // Three columns apart, within the Rose's InfluenceDistance of 3, the plants still breed.
    t.Place(Rose, 8, 5, 100, -2, 0, tSex::Female);
    t.world.Population.SortByPosition();
    t.world.Population.Encounters();
    EXPECT_EQ(m.Activity, tActivity::Breeding);
    ASSERT_FALSE(t.world.Newborns.empty());
    bool elsewhere = false;
    // At least one baby must lie off the parent's cell, so plant babies are not tied to it.
    for (auto& baby : t.world.Newborns) elsewhere |= baby->X != 5 || baby->Y != 5;
    EXPECT_TRUE(elsewhere);
}

TEST(EncounterTest, OutOfReachMateBecomesPartnerOnlyWhenItWasLastPartner) {
    TestWorld t;
    TEvoCreature& m = t.Place(ButterFly, 5, 5, 45, 3, 100, tSex::Male);
    TEvoCreature& f1 = t.Place(ButterFly, 8, 5, 45, 3, 200, tSex::Female);
    TEvoCreature& f2 = t.Place(ButterFly, 9, 5, 45, 3, 200, tSex::Female);
    m.LastPartner = f1.Identity();
    // An out-of-reach mate that matches LastPartner links both as partners but does not breed yet.
    EXPECT_FALSE(m.TryBreed(t.world, f1));
    EXPECT_TRUE(m.HasPartner);
    EXPECT_EQ(m.Partner, &f1);
    EXPECT_TRUE(f1.HasPartner);
    EXPECT_EQ(f1.Partner, &m);
    EXPECT_FALSE(m.TryBreed(t.world, f2));
    // Any other mate seen clears HasPartner while the Partner pointer stays on f1; the world's
    // SeenMate follows the last mate seen.
    EXPECT_FALSE(m.HasPartner);  // reassigned for every mate seen
    EXPECT_EQ(m.Partner, &f1);
    EXPECT_EQ(t.world.SeenMate, &f2);
}

TEST(EncounterTest, AnEaterTakesTwoBitesOfAPlantWhenItStarts) {
    TestWorld t;
    // Ant eats Thistle; the ant's speed is its bite.
    TEvoCreature& ant = t.Place(Ant, 5, 5, 20, 2, 100);
    TEvoCreature& thistle = t.Place(Thistle, 6, 5, 100, -4);
    t.world.Population.SortByPosition();
    t.world.Population.Encounters();
    // On the first meeting the ant takes two bites of its speed 2: 20 + 4 is 24, and the thistle
    // falls from 100 to 96.
    EXPECT_EQ(ant.Energy, 24);
    EXPECT_EQ(thistle.Energy, 96);
    EXPECT_EQ(thistle.Activity, tActivity::BeingEaten);
    EXPECT_EQ(ant.Activity, tActivity::Eating);
    // Next step: it keeps eating, one bite.
    t.world.Population.Update();
    EXPECT_EQ(ant.Activity, tActivity::Eating);
    t.world.Population.Encounters();
    EXPECT_EQ(ant.Energy, 26);
    // One bite follows, so the ant ends at 26 and the thistle at 96 + 4 - 2 = 98.
    EXPECT_EQ(thistle.Energy, 94 + 4);  // grew by 4 in its Act, bitten once
}

TEST(EncounterTest, FoodTwoCellsAwayIsChasedNotEaten) {
    TestWorld t;
    TEvoCreature& ogre = t.Place(Ogre, 5, 5, 60, 3, 9);
    TEvoCreature& ant = t.Place(Ant, 7, 5, 40, 1);
    t.world.Population.SortByPosition();
    t.world.Population.Encounters();
    EXPECT_EQ(ant.Energy, 40);
    EXPECT_EQ(ogre.Activity, tActivity::Living);
    EXPECT_EQ(ogre.LastPrey, ant.Identity());
    // The ogre does not eat but turns toward the prey, records it in LastPrey and stays Living.
    EXPECT_EQ(ogre.Heading, 0);  // due east: atan2(0, 2) = 0
}

TEST(EncounterTest, InfluenceRectIsClippedNotWrapped) {
    TestWorld t;
    TEvoCreature& ogre = t.Place(Ogre, 0, 5, 60, 3, 9);
    // Column 25 is next to column 0 only across the wrap; the rectangle is clipped at the edge, so
    // the ant is never seen.
    TEvoCreature& ant = t.Place(Ant, 25, 5, 40, 1);
    t.world.Population.SortByPosition();
    t.world.Population.Encounters();
    EXPECT_EQ(ogre.LastPrey, 0u);
    EXPECT_EQ(ant.Energy, 40);
}

TEST(EncounterTest, ACreatureKilledInItsOwnTurnFinishesTheTurn) {
    TestWorld t;
    // Three Ogres of one sex, the first weak: it fights both others and
    // is counted dead twice.
    t.Species(Ogre).InfluenceDistance = 1;
    // With energy 32, just above the Ogre's minimum of 30, each fight kills the weak one.
    TEvoCreature& weak = t.Place(Ogre, 5, 5, 32, 3, 9);
    t.Place(Ogre, 5, 6, 100, 3, 9);
    t.Place(Ogre, 6, 5, 100, 3, 9);
    t.world.Population.SortByPosition();
    t.world.Population.Encounters();
    EXPECT_EQ(weak.Activity, tActivity::Dead);
    // Both fights in its turn count it as died, so DiedCount is 2 for one creature.
    EXPECT_EQ(t.world.DiedCount, 2);
}

}  // namespace
}  // namespace tavones
