#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saver/HistoryScale.h"
#include "saver/RunTimeText.h"

namespace tavones {
namespace {

TEST(OverlayText, FormatRunTime) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0H 0M 0S"},
        {59999, "0H 0M 59S"},
        {60000, "0H 1M 0S"},
        {3600000, "1H 0M 0S"},
        {3723000, "1H 2M 3S"},
        {3723999, "1H 2M 3S"},
        {100LL * 3600000 + 59 * 60000, "100H 59M 0S"},
        {-5, "0H 0M 0S"},
    };
    for (const auto& [ms, text] : cases) EXPECT_EQ(FormatRunTime(ms), text) << ms;
}

TEST(OverlayText, ClockTextIsTwoDigitHoursAndMinutes) {
    EXPECT_EQ(FormatClockText(0, 5), "00:05");
    EXPECT_EQ(FormatClockText(23, 59), "23:59");
}

std::vector<int> ScaleNumbers(int maxCount) {
    std::vector<int> shown;
    for (int n = 0; n <= maxCount; ++n)
        if (ShowsScaleNumber(n, maxCount)) shown.push_back(n);
    return shown;
}

TEST(OverlayText, HistoryScaleNumbersThinOutAboveTwentyFiveAndFifty) {
    EXPECT_EQ(ScaleNumbers(25).size(), 26u);
    EXPECT_EQ(ScaleNumbers(30), (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30}));
    EXPECT_EQ(ScaleNumbers(50).back(), 50);
    EXPECT_EQ(ScaleNumbers(60), (std::vector<int>{0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60}));
    EXPECT_EQ(ScaleNumbers(0), (std::vector<int>{0}));
}

TEST(OverlayText, NextHistoryScale) {
    EXPECT_EQ(NextHistoryScale(768, 100, 0), 15);
    EXPECT_EQ(NextHistoryScale(768, 100, 10), 66);
    EXPECT_EQ(NextHistoryScale(768, 100, 100000), 1);
}

}  // namespace
}  // namespace tavones
