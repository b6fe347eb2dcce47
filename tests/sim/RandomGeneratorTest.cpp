/*
 * Pins the random generator's output so that seeded runs repeat exactly. It checks the state and
 * first outputs after seeding with zero, that Random takes exactly one draw even when its range is
 * empty, and that Random and Float stay in range for very large bounds.
 */
#include <gtest/gtest.h>

#include "sim/RandomGenerator.h"

namespace tavones {
namespace {

TEST(RandomGeneratorTest, KnownAnswersForSeedZero) {
    RandomGenerator rng(0);
    const std::array<std::uint64_t, 4> seeded = {0xe220a8397b1dcdafull, 0x6e789e6aa1b965f4ull, 0x06c45d188009454full,
                                                 0xf88bb8a8724c81ecull};
    EXPECT_EQ(rng.State(), seeded);
    const std::uint64_t first[] = {0x99ec5f36cb75f2b4ull, 0xbf6e1f784956452aull, 0x1a5f849d4933e6e0ull,
                                   0x6aa594f1262d2d2cull, 0xbba5ad4a1f842e59ull, 0xffef8375d9ebcacaull};
    for (std::uint64_t expected : first) EXPECT_EQ(rng.Next(), expected);
    EXPECT_EQ(rng.Random(2261), 954);
    EXPECT_DOUBLE_EQ(rng.Float(), 0.5356548662673611);
}

// Random(0) and Random(-5) both return 0 but each takes one draw. So after two such calls, a is at
// the same point as b after two Next calls.
TEST(RandomGeneratorTest, RandomConsumesOneDrawEvenForEmptyRanges) {
    RandomGenerator a(7), b(7);
    EXPECT_EQ(a.Random(0), 0);
    EXPECT_EQ(a.Random(-5), 0);
    b.Next();
    b.Next();
    EXPECT_EQ(a.Next(), b.Next());
}

TEST(RandomGeneratorTest, RandomStaysInRangeForHugeBounds) {
    RandomGenerator rng(3);
    for (int i = 0; i < 1000; ++i) {
        // The bound 2147483648 is one past the largest int, so results must be handled as 64-bit.
        // Random(1) can only give 0.
        const auto r = rng.Random(2147483648LL);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 2147483648LL);
        const auto one = rng.Random(1);
        ASSERT_EQ(one, 0);
        const double f = rng.Float();
        ASSERT_GE(f, 0.0);
        ASSERT_LT(f, 1.0);
    }
}

}  // namespace
}  // namespace tavones
