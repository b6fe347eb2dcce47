/*
 * Gives the cosine and sine of a heading. Headings -1 to HeadingRange are read from a table filled
 * once on first use, and any other heading is computed directly.
 */
#include "sim/HeadingVector.h"

#include <array>
#include <cmath>

#include "sim/WorldGeometry.h"

namespace tavones {
namespace {

// Resting headings are -1 and 0; NewHeading draws below HeadingRange and
// Steer rounds up to it.
constexpr int FirstHeading = -1;
constexpr int LastHeading = HeadingRange;
using HeadingTable = std::array<HeadingVector, LastHeading - FirstHeading + 1>;

HeadingVector Compute(int heading) {
    // The heading counts 1/360 radian, so a heading of 360 is one radian.
    const double a = static_cast<double>(heading) / 360.0;
    return {std::cos(a), std::sin(a)};
}

const HeadingTable& Table() {
    static const HeadingTable table = [] {
        HeadingTable t;
        // Slot 0 holds heading -1, so heading h sits at slot h - FirstHeading.
        for (int h = FirstHeading; h <= LastHeading; ++h) t[static_cast<std::size_t>(h - FirstHeading)] = Compute(h);
        return t;
    }();
    return table;
}

}  // namespace

HeadingVector HeadingVectorOf(int heading) {
    if (heading < FirstHeading || heading > LastHeading) return Compute(heading);
    return Table()[static_cast<std::size_t>(heading - FirstHeading)];
}

}  // namespace tavones
