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

// Creatures per pixel for the next frame when maxCount creatures are more
// than the pixels from `top` to `bottom` (each pixel then stands for that
// many, rounded up so the largest count still fits); 1 otherwise.
int NextCreaturesPerPixel(int bottom, int top, int maxCount);

// The step between the numbers beside a graph of `creaturesPerPixel`: the
// first of 50, 100, 500, 1000, 5000, ... whose numbers stand at least
// `numberHeight` pixels apart.
long long ScaleNumberStep(int creaturesPerPixel, int numberHeight);

}  // namespace tavones
