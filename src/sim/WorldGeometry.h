#pragma once

namespace tavones {

// Pixels per cell side, both directions.
inline constexpr int CellSize = 32;
// Pixels per side of a mark, and of the square taken from a species picture.
inline constexpr int MarkSize = 16;
// Heading units in a full turn: 2*pi*360 = 2261.95, truncated.
inline constexpr int HeadingRange = 2261;

}  // namespace tavones
