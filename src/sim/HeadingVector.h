#pragma once

namespace tavones {

// The cosine and sine of a heading (1/360 radian), as a move scales them by
// its speed.
struct HeadingVector {
    double Cos = 1.0;
    double Sin = 0.0;
};

// The same numbers as std::cos and std::sin of heading / 360.0; looked up for
// every heading a creature takes (-1 up to HeadingRange), as a move of each
// animal in each step would otherwise pay for the calls.
HeadingVector HeadingVectorOf(int heading);

}  // namespace tavones
