// The bit sets of the neighbour walk against the rule they encode, slot by
// slot: runs of any length and offset, across words and windows, crowds of
// visited slots, and slots marked unable to act.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "sim/RandomGenerator.h"
#include "sim/VisitMasks.h"

namespace tavones {
namespace {

struct Slot {
    std::uint8_t Species;
    tSex Sex;
};

TEST(VisitMasksTest, CollectFindsExactlyTheSlotsTheRuleVisits) {
    RandomGenerator rng(31);
    // Few species, so that long runs hold many visited slots; sex 2 is
    // neither male nor female.
    for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{63}, std::size_t{64}, std::size_t{300}}) {
        std::vector<Slot> list(n);
        for (Slot& s : list) s = {static_cast<std::uint8_t>(rng.Random(3)), static_cast<tSex>(rng.Random(3))};
        std::array<std::uint16_t, SpeciesCount> food{};
        for (auto& f : food) f = static_cast<std::uint16_t>(rng.Random(8));
        VisitMasks masks;
        masks.Build(list, food);
        std::vector<bool> actable(n, true);
        for (std::size_t j = 0; j < n; ++j) {
            if (rng.Random(4) == 0) {
                masks.MarkCannotAct(j);
                actable[j] = false;
            }
        }
        // One marked and marked back: acts again.
        if (n > 0 && !actable[n / 2]) {
            masks.MarkCanAct(n / 2);
            actable[n / 2] = true;
        }
        std::vector<std::uint32_t> out(n + 1);
        for (int round = 0; round < 200; ++round) {
            const auto from = static_cast<std::uint32_t>(rng.Random(static_cast<std::int64_t>(n) + 1));
            const auto end = from + static_cast<std::uint32_t>(rng.Random(static_cast<std::int64_t>(n - from) + 1));
            const auto nearFrom = from + static_cast<std::uint32_t>(rng.Random(end - from + 1));
            const auto nearEnd = nearFrom + static_cast<std::uint32_t>(rng.Random(end - nearFrom + 1));
            const unsigned self = static_cast<unsigned>(rng.Random(3 * VisitMasks::KindsPerSpecies));
            std::vector<std::uint32_t> want;
            for (std::uint32_t j = from; j < end; ++j) {
                const bool touching = nearFrom <= j && j < nearEnd;
                if (actable[j] && masks.Visits(self, VisitMasks::KindOf(list[j].Species, list[j].Sex), touching))
                    want.push_back(j);
            }
            const std::size_t count = masks.Collect(self, from, end, nearFrom, nearEnd, out.data(), 0);
            const std::vector<std::uint32_t> got(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(count));
            ASSERT_EQ(got, want) << n << " " << from << " " << end << " " << nearFrom << " " << nearEnd << " " << self;
        }
    }
}

// The rule itself: own species or food only; one's own kind only when
// touching, unless its sex is neither male nor female.
TEST(VisitMasksTest, VisitsOwnSpeciesAndFoodAndOwnKindOnlyTouching) {
    std::vector<Slot> none;
    std::array<std::uint16_t, SpeciesCount> food{};
    food[0] = 1u << 2;  // species 0 eats species 2
    VisitMasks masks;
    masks.Build(none, food);
    const auto kind = [](unsigned species, int sex) { return VisitMasks::KindOf(species, static_cast<tSex>(sex)); };
    struct Case {
        unsigned self, other;
        bool touching, want;
    };
    const Case cases[] = {
        {kind(0, 0), kind(0, 1), false, true},  {kind(0, 0), kind(0, 0), false, false},
        {kind(0, 0), kind(0, 0), true, true},   {kind(0, 2), kind(0, 2), false, true},
        {kind(0, 2), kind(0, 3), false, true},  {kind(0, 0), kind(2, 0), false, true},
        {kind(0, 0), kind(1, 1), true, false},  {kind(2, 0), kind(0, 1), true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(masks.Visits(c.self, c.other, c.touching), c.want) << c.self << " " << c.other << " " << c.touching;
}

}  // namespace
}  // namespace tavones
