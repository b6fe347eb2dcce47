/*
 * Checks how the properties of extinct species drift, and the census order that ranks species.
 * EvolveExtinctSpecies makes two draws for each extinct species: the index of the property to
 * change and whether it goes up. SeedFor searches for a seed that yields a chosen pair, and
 * EvolveOne makes a single species extinct so that a single property is nudged. BuildCensusOrder
 * packs each count with its species index so that sorting ranks species and ties break by index.
 */
#include <gtest/gtest.h>

#include "sim/CensusOrder.h"
#include "sim/Evolution.h"
#include "sim/RandomGenerator.h"
#include "store/Defaults.h"

namespace tavones {
namespace {

TEST(EvolutionTest, NudgeTable) {
    struct Case {
        int value, bound;
        bool up;
        int want;
    };
    const Case cases[] = {
        {-11, 20, true, -10},
        {-11, 20, false, 1},
        {-1, 20, true, 0},
        {1, 20, false, 1},
        {20, 20, true, 20},
        {30, 20, true, 20},
        {30, 20, false, 29},
        {2147483647, 2147483647, true, 2147483647},
        {-2147483647 - 1, 10, false, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Nudge(c.value, c.bound, c.up), c.want) << c.value << " " << c.up;
}

// Finds a seed whose first extinct-species draws give k and up.
std::uint64_t SeedFor(int k, bool up) {
    // Tries seeds from 0 upward, replaying the same two draws, until the first is k and the float
    // is on the chosen side of 0.5.
    for (std::uint64_t seed = 0;; ++seed) {
        RandomGenerator r(seed);
        if (r.Random(7) == k && (r.Float() >= 0.5) == up) return seed;
    }
}

struct EvolveCase {
    int k;
    bool up;
};

CreaturePropertiesArray EvolveOne(int species, EvolveCase c, const CreaturePropertiesArray& start,
                                  const CensusOrder& order = {}) {
    CreaturePropertiesArray records = start;
    CensusRow census;
    // Every other species gets count 1 and so stays untouched; only the given species is extinct.
    census.fill(1);
    census[static_cast<std::size_t>(species)] = 0;
    RandomGenerator r(SeedFor(c.k, c.up));
    EvolveExtinctSpecies(records, census, order, r);
    return records;
}

TEST(EvolutionTest, StepSizeOfPlantsStaysPlantLike) {
    CreaturePropertiesArray start = DefaultCreatureProperties();
    start[3].StepSize = -11;
    // Property 5 is the step size; a plant's stays negative: -11 goes to -10 up and to -1 down.
    EXPECT_EQ(EvolveOne(3, {5, true}, start)[3].StepSize, -10);
    EXPECT_EQ(EvolveOne(3, {5, false}, start)[3].StepSize, -1);
    start[3].StepSize = 0;
    // Step size 0 becomes -1 either way, so a plant never reaches 0 or a positive step.
    EXPECT_EQ(EvolveOne(3, {5, true}, start)[3].StepSize, -1);
    EXPECT_EQ(EvolveOne(3, {5, false}, start)[3].StepSize, -1);
    start[0].StepSize = 1;
    // An animal's step size of 1 does not go down.
    EXPECT_EQ(EvolveOne(0, {5, false}, start)[0].StepSize, 1);
}

TEST(EvolutionTest, MinEnergyRaisesBirthEnergy) {
    CreaturePropertiesArray start = DefaultCreatureProperties();
    start[0].MinEnergy = 39;
    start[0].BirthEnergy = 50;
    const auto after = EvolveOne(0, {2, true}, start);
    EXPECT_EQ(after[0].MinEnergy, 40);
    // Property 2 is MinEnergy; raising it from 39 to 40 also lifts BirthEnergy from 50 to 80.
    EXPECT_EQ(after[0].BirthEnergy, 80);
}

TEST(EvolutionTest, LearnsToEatTheLeaderOnlyWithACensusOrder) {
    CreaturePropertiesArray start = DefaultCreatureProperties();
    start[1].FoodList = "";
    // Property 6 adds the leading species to the food list, and with an empty census order nothing
    // is added.
    EXPECT_EQ(EvolveOne(1, {6, true}, start)[1].FoodList, "");  // census never drawn
    CensusRow census{};
    census[0] = 5;
    CensusOrder order;
    BuildCensusOrder(census, order);
    // The leader's name is appended after a comma, even to an empty list.
    EXPECT_EQ(EvolveOne(1, {6, true}, start, order)[1].FoodList, ",Ogre");
    start[0].DisplayName = "";
    // A leader with an empty name still appends the comma.
    EXPECT_EQ(EvolveOne(1, {6, false}, start, order)[1].FoodList, ",");
    start[0].DisplayName = "Ogre";
    start[1].FoodList = "Ogre";
    // A leader already in the list is not added again.
    EXPECT_EQ(EvolveOne(1, {6, true}, start, order)[1].FoodList, "Ogre");
    // A plant, with negative step size, learns nothing.
    start[1].StepSize = -3;  // plants never learn
    start[1].FoodList = "";
    EXPECT_EQ(EvolveOne(1, {6, true}, start, order)[1].FoodList, "");
}

TEST(EvolutionTest, LivingSpeciesDrawNothingAndStayUnchanged) {
    CreaturePropertiesArray records = DefaultCreatureProperties();
    CensusRow census;
    census.fill(3);
    RandomGenerator r(5), untouched(5);
    EvolveExtinctSpecies(records, census, {}, r);
    // When nothing is extinct, no draw is made, so the generator is in the same state as an
    // untouched copy.
    EXPECT_EQ(r.Next(), untouched.Next());
    for (int i = 0; i < SpeciesCount; ++i) EXPECT_EQ(records[i].FoodList, DefaultCreatureProperties()[i].FoodList);

    // All extinct: every species draws k and r.
    census.fill(0);
    RandomGenerator all(5), expected(5);
    EvolveExtinctSpecies(records, census, {}, all);
    // With all twelve extinct, exactly two draws per species were made.
    for (int i = 0; i < 2 * SpeciesCount; ++i) expected.Next();
    EXPECT_EQ(all.Next(), expected.Next());
}

TEST(CensusOrderTest, LargestFirstThenHigherIndexFromTheLow16Bits) {
    CensusRow census{};
    census[2] = 5;
    census[7] = 5;
    // Only the low 16 bits of a count are used, so 65537 counts as 1.
    census[4] = 65536 + 1;  // only the low 16 bits count: 1
    census[9] = 3;
    CensusOrder order;
    BuildCensusOrder(census, order);
    ASSERT_EQ(order.size(), 12u);
    // Largest first; ties at 5 put the higher index 7 before 2, and the empty species follow in
    // falling index order.
    const int want[] = {7, 2, 9, 4, 11, 10, 8, 6, 5, 3, 1, 0};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(LeadingSpecies({order[static_cast<std::size_t>(k)]}), want[k]) << k;
    // Each entry holds its count above bit 16 and its species index below.
    EXPECT_EQ(order[0] >> 16, 5u);
    // The highlight colour is the leader's HistoryColor.
    EXPECT_EQ(HighlightColorFor(order, DefaultCreatureProperties()), DefaultCreatureProperties()[7].HistoryColor);
    census.fill(0);
    BuildCensusOrder(census, order);
    EXPECT_EQ(LeadingSpecies(order), 11);  // none alive: species 11 leads
    // A larger count sorts first: count 5 beats count 4 whatever the indices.
    EXPECT_LT(CompareCensus((5u << 16) | 1u, (4u << 16) | 9u), 0);
}

}  // namespace
}  // namespace tavones
