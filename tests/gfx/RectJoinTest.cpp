#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "gfx/Rect.h"
#include "gfx/RectJoin.h"

namespace tavones {
namespace {

std::int64_t Cost(const std::vector<Rect>& rects, int rowCost) {
    std::int64_t sum = 0;
    for (const Rect& r : rects) sum += std::int64_t{r.Bottom - r.Top} * (r.Right - r.Left + rowCost);
    return sum;
}

bool Covered(const std::vector<Rect>& rects, int x, int y) {
    for (const Rect& r : rects)
        if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return true;
    return false;
}

TEST(RectJoin, JoinsOnlyWhereOneCopyCostsLess) {
    struct Case {
        const char* name;
        std::vector<Rect> parts;
        int rowCost;
        std::vector<Rect> joined;
    };
    const std::vector<Case> cases = {
        {"side by side a few pixels apart", {{40, 0, 56, 16}, {0, 0, 16, 16}, {20, 0, 36, 16}}, 64, {{0, 0, 56, 16}}},
        {"too far apart for the rows saved", {{0, 0, 16, 16}, {100, 0, 116, 16}}, 64, {{0, 0, 16, 16}, {100, 0, 116, 16}}},
        {"a row between them", {{0, 0, 16, 8}, {0, 9, 16, 17}}, 64, {{0, 0, 16, 8}, {0, 9, 16, 17}}},
        {"one on the other", {{0, 0, 16, 8}, {0, 8, 16, 16}}, 64, {{0, 0, 16, 16}}},
        {"one inside the other", {{0, 0, 32, 32}, {8, 8, 16, 16}}, 64, {{0, 0, 32, 32}}},
        {"empty parts go", {{0, 0, 0, 5}, {3, 3, 4, 4}, {5, 5, 9, 2}}, 64, {{3, 3, 4, 4}}},
        {"no price for rows: nothing joins", {{0, 0, 16, 16}, {20, 0, 36, 16}}, 0, {{0, 0, 16, 16}, {20, 0, 36, 16}}},
    };
    for (const Case& c : cases) {
        std::vector<Rect> rects = c.parts;
        JoinForCopying(rects, c.rowCost);
        EXPECT_EQ(rects, c.joined) << c.name;
    }
}

// Frames of many small parts, as a busy scene gives: every pixel stays
// covered, nothing reaches past the parts' bounding box, and the copy never
// costs more than the parts did.
TEST(RectJoin, CoversEveryPartWithinTheirBoxForNoMoreCost) {
    std::mt19937 random(7);
    for (int frame = 0; frame < 40; ++frame) {
        std::vector<Rect> parts;
        const int count = 1 + static_cast<int>(random() % 300);
        for (int i = 0; i < count; ++i) {
            const int x = static_cast<int>(random() % 240), y = static_cast<int>(random() % 120);
            parts.push_back({x, y, x + 1 + static_cast<int>(random() % 40), y + 1 + static_cast<int>(random() % 24)});
        }
        Rect box{};
        for (const Rect& r : parts) box = Union(box, r);
        std::vector<Rect> joined = parts;
        JoinForCopying(joined, 64);
        EXPECT_LE(Cost(joined, 64), Cost(parts, 64));
        for (const Rect& r : joined) EXPECT_TRUE(Contains(box, r));
        for (const Rect& r : parts)
            for (int y = r.Top; y < r.Bottom; ++y)
                for (int x = r.Left; x < r.Right; ++x) ASSERT_TRUE(Covered(joined, x, y)) << frame << ": " << x << "," << y;
    }
}

}  // namespace
}  // namespace tavones
