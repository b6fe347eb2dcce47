#pragma once

namespace tavones {

// Pixels per creature of the history graph when no frame has set it yet and
// when the graph had nothing to show.
inline constexpr int EmptyHistoryScale = 15;

// Whether the scale beside the history graph writes the number n when the
// largest count drawn is maxCount: every number up to 25, only the even ones
// up to 50, only multiples of 5 beyond.
bool ShowsScaleNumber(int n, int maxCount);

// The scale for the next frame: the pixels from `top` (the cursor below the
// graph's heading) down to `bottom` shared among maxCount creatures,
// truncated, at least 1; EmptyHistoryScale when maxCount is 0.
int NextHistoryScale(int bottom, int top, int maxCount);

}  // namespace tavones
