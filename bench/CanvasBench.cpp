#include <benchmark/benchmark.h>

#include "gfx/Canvas.h"
#include "gfx/linux/FreeTypeFontSet.h"

namespace tavones {
namespace {

// A species picture stretched into its 32-pixel cell, as every creature is
// drawn each frame.
void BM_StretchSixteenToThirtyTwo(benchmark::State& state) {
    Bitmap picture(16, 16);
    Bitmap scene(1024, 768);
    Canvas canvas(scene);
    int x = 0;
    for (auto _ : state) {
        canvas.CopyRect({x, 64, x + 32, 96}, picture, {0, 0, 16, 16});
        x = (x + 32) % 960;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StretchSixteenToThirtyTwo);

// One overlay line: a label and a number on the brush, glyphs cached.
void BM_TextOutOverlayLine(benchmark::State& state) {
    FreeTypeFontSet fonts;
    Bitmap scene(1024, 768);
    Canvas canvas(scene, &fonts);
    canvas.SetBrushColor(clBlack);
    canvas.SetFontColor(clAqua);
    for (auto _ : state) {
        canvas.TextOut(859, 40, "Iteration");
        canvas.TextOut(912, 40, "123456");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TextOutOverlayLine);

// A history polyline segment of pen width 2.
void BM_WideLine(benchmark::State& state) {
    Bitmap scene(1024, 768);
    Canvas canvas(scene);
    canvas.SetPenWidth(2);
    for (auto _ : state) {
        canvas.Line(854, 700, 858, 300);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_WideLine);

}  // namespace
}  // namespace tavones
