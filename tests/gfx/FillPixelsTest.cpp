#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gfx/FillPixels.h"

namespace tavones {
namespace {

TEST(FillPixels, SetsExactlyTheRunWhateverItsLengthAndStart) {
    constexpr std::uint32_t Guard = 0x12345678u, Ink = 0xFF00FF80u;
    for (std::size_t start = 0; start < 3; ++start) {
        for (std::size_t count = 0; count <= 35; ++count) {
            std::vector<std::uint32_t> row(start + count + 3, Guard);
            FillPixels(row.data() + start, count, Ink);
            for (std::size_t i = 0; i < row.size(); ++i) {
                const bool inside = i >= start && i < start + count;
                ASSERT_EQ(row[i], inside ? Ink : Guard) << "start " << start << " count " << count << " at " << i;
            }
        }
    }
}

}  // namespace
}  // namespace tavones
