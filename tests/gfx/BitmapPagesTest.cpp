// A frame-sized bitmap tells the platform of its memory before it clears
// it, once per allocation, and is white afterwards all the same.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/Bitmap.h"
#include "gfx/PageAdvisor.h"

namespace tavones {
namespace {

struct Advice {
    const char* Start;
    std::size_t Bytes;
};

class RecordingAdvisor final : public PageAdvisor {
public:
    std::vector<Advice> Calls;
    void AboutToFill(void* start, std::size_t bytes) override {
        Calls.push_back({static_cast<const char*>(start), bytes});
    }
};

TEST(BitmapPages, AdviceCoversNewMemoryOnlyAndPixelsStayWhite) {
    RecordingAdvisor pages;
    Bitmap b;
    b.SetSize(300, 200, &pages);
    ASSERT_EQ(pages.Calls.size(), 1u);
    const auto* first = reinterpret_cast<const char*>(b.Row(0));
    EXPECT_EQ(pages.Calls[0].Start, first);
    EXPECT_EQ(pages.Calls[0].Bytes, 300u * 200u * sizeof(std::uint32_t));
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) ASSERT_EQ(b.Row(y)[x], 0xFFFFFFFFu) << x << "," << y;

    // A size that fits the memory already held reuses it: nothing to advise.
    b.Row(0)[0] = 0;
    b.SetSize(200, 300, &pages);
    b.SetSize(10, 10, &pages);
    EXPECT_EQ(pages.Calls.size(), 1u);
    EXPECT_EQ(b.Row(0)[0], 0xFFFFFFFFu);

    // Growing takes new memory and advises it; without an advisor nothing is told.
    b.SetSize(400, 400, &pages);
    EXPECT_EQ(pages.Calls.size(), 2u);
    b.SetSize(800, 800);
    EXPECT_EQ(pages.Calls.size(), 2u);
    EXPECT_EQ(b.Row(799)[799], 0xFFFFFFFFu);
}

}  // namespace
}  // namespace tavones
