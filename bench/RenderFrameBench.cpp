// RenderFrame at full-screen sizes with the default population and every
// overlay, beside the floor of any frame of that size: one memset and one
// memcpy of its pixels.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "gfx/FreeTypeFontSet.h"
#include "saver/SaverRun.h"
#include "saver/SceneRenderer.h"
#include "saver/SteadyMillisecondClock.h"
#include "saver/SystemTimeOfDay.h"
#include "store/Defaults.h"
#include "store/ImageList.h"

namespace tavones {
namespace {

// A run of the default world on a screen of the given size, past its first
// steps so that the population, the marks and the history are in full swing.
struct RenderedRun {
    RenderedRun(int width, int height) {
        RestoreDefaults(settings);
        for (auto& record : settings.CreatureProperties)
            record.StartingCount = ScaledStartingCount(record.StartingCount, width);
        settings.SettingsLoaded = true;
        run.InitRun(1);
        renderer.InitRun();
        window.SetSize(width, height);
        renderer.StartDisplay(run, width, height, &window);
        for (int i = 0; i < 60; ++i) run.TimerFired();
    }

    Settings settings;
    SteadyMillisecondClock clock;
    SystemTimeOfDay timeOfDay;
    FreeTypeFontSet fonts;
    ImageList pictures;
    SceneRenderer renderer{settings, pictures, clock, timeOfDay, &fonts, false};
    SaverRun run{settings, clock, renderer};
    Bitmap window;
};

void BM_RenderFrame(benchmark::State& state) {
    RenderedRun r(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        // A step's census starts from zero; the frame then counts it.
        r.run.BeginIteration();
        r.renderer.RenderFrame(r.run);
        benchmark::ClobberMemory();
    }
    state.counters["creatures"] = static_cast<double>(r.run.world().Population.Count());
}

void BM_FrameFloor(benchmark::State& state) {
    const auto pixels = static_cast<std::size_t>(state.range(0) * state.range(1));
    std::vector<std::uint32_t> scene(pixels, 1), screen(pixels, 2);
    for (auto _ : state) {
        std::memset(scene.data(), 0, pixels * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
        std::memcpy(screen.data(), scene.data(), pixels * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_FrameFloor)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrame)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavones
