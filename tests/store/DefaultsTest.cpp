#include <gtest/gtest.h>

#include "store/Defaults.h"

namespace tavones {

TEST(Defaults, CatalogueStartingCountsAddUpTo216) {
    int total = 0;
    for (const auto& p : DefaultCreatureProperties()) total += p.StartingCount;
    EXPECT_EQ(total, 216);
}

}  // namespace tavones
