// RenderFrame at full-screen sizes with the default population and every
// overlay, beside the floor of any frame of that size: one memset and one
// memcpy of its pixels.
#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "gfx/linux/FreeTypeFontSet.h"
#include "pictures/ImageList.h"
#include "saver/SaverRun.h"
#include "saver/SceneRenderer.h"
#include "saver/SteadyMillisecondClock.h"
#include "saver/linux/SystemTimeOfDay.h"
#include "store/Defaults.h"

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

double ThreadCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The frame and the floor taken in turns, so that both see the same load
// on a shared machine: the counters give each one's thread CPU time per
// frame and their ratio.
void BM_RenderFrameOverFloor(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    RenderedRun r(width, height);
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::uint32_t> scene(pixels, 1), screen(pixels, 2);
    double floor = 0, frame = 0;
    for (auto _ : state) {
        const double t0 = ThreadCpuMilliseconds();
        std::memset(scene.data(), 0, pixels * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
        std::memcpy(screen.data(), scene.data(), pixels * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
        const double t1 = ThreadCpuMilliseconds();
        r.run.BeginIteration();
        r.renderer.RenderFrame(r.run);
        benchmark::ClobberMemory();
        const double t2 = ThreadCpuMilliseconds();
        floor += t1 - t0;
        frame += t2 - t1;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floor / n;
    state.counters["frame_ms"] = frame / n;
    state.counters["ratio"] = floor > 0 ? frame / floor : 0;
}

BENCHMARK(BM_FrameFloor)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrame)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameOverFloor)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavones
