// One Step of the run loop without pixels, on worlds of growing size at the
// default density, and one crowded world. Reports nanoseconds per
// creature-step and heap allocations per step after warm-up.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "saver/CountingFrameRenderer.h"
#include "saver/SaverRun.h"
#include "saver/SceneGrid.h"
#include "store/Defaults.h"
#include "support/FakeClock.h"

// Matching malloc with free inside the replaced operators is correct.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

// Counts every allocation of the process; replacing operator new is the only
// way to see the allocations the standard library makes on our behalf.
std::atomic<std::int64_t> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace tavones {
namespace {

struct BenchWorld {
    BenchWorld(int width, int height, double countScale) : run(settings, clock, renderer) {
        RestoreDefaults(settings);
        settings.SettingsLoaded = true;
        int total = 0;
        for (auto& record : settings.CreatureProperties) {
            record.StartingCount = static_cast<int>(record.StartingCount * countScale + 0.5);
            total += record.StartingCount;
        }
        settings.SaverOptions.MaxCreatures = static_cast<int>(500 * countScale);
        if (settings.SaverOptions.MaxCreatures < total) settings.SaverOptions.MaxCreatures = total;
        run.InitRun(1);
        const SceneGrid grid = GridForScene(width, height, true);
        run.SetWorldSize(grid.WorldMaxX, grid.WorldMaxY);
    }
    Settings settings;
    FakeClock clock;
    CountingFrameRenderer renderer;
    SaverRun run;
};

void RunSteps(benchmark::State& state, int width, int height, double countScale) {
    BenchWorld w(width, height, countScale);
    for (int i = 0; i < 200; ++i) w.run.TimerFired();  // warm-up: pool and buffers reach their size
    std::int64_t creatureSteps = 0;
    std::int64_t steps = 0;
    const std::int64_t allocationsBefore = allocations.load();
    for (auto _ : state) {
        creatureSteps += static_cast<std::int64_t>(w.run.world().Population.Count());
        w.run.TimerFired();
        ++steps;
    }
    const std::int64_t allocated = allocations.load() - allocationsBefore;
    state.counters["creatures"] = static_cast<double>(creatureSteps) / static_cast<double>(steps);
    state.counters["ns_per_creature_step"] = benchmark::Counter(
        static_cast<double>(creatureSteps) * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_step"] = static_cast<double>(allocated) / static_cast<double>(steps);
    state.counters["resets"] = w.run.ResetCount;
}

// Freshly seeded and crowded, fights thin the population out within a few
// steps; so each round reseeds (untimed) and times the first five steps.
void RunCrowdedSteps(benchmark::State& state, int width, int height, int creatures) {
    BenchWorld w(width, height, creatures / 236.0);
    w.run.TimerFired();
    std::int64_t creatureSteps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.run.Repopulate();
        state.ResumeTiming();
        for (int i = 0; i < 5; ++i) {
            creatureSteps += static_cast<std::int64_t>(w.run.world().Population.Count());
            w.run.TimerFired();
        }
    }
    state.counters["creatures"] = static_cast<double>(creatureSteps) / (5.0 * static_cast<double>(state.iterations()));
    state.counters["ns_per_creature_step"] = benchmark::Counter(
        static_cast<double>(creatureSteps) * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_StepDefault1024x768(benchmark::State& s) { RunSteps(s, 1024, 768, 1.0); }
void BM_StepGrid4x(benchmark::State& s) { RunSteps(s, 2048, 1536, 4.0); }
void BM_StepGrid16x(benchmark::State& s) { RunSteps(s, 4096, 3072, 16.0); }
void BM_StepGrid64x(benchmark::State& s) { RunSteps(s, 8192, 6144, 64.0); }
void BM_StepGrid256x(benchmark::State& s) { RunSteps(s, 16384, 12288, 256.0); }
// 3840x2160 with about 50,000 creatures: several per cell.
void BM_StepCrowded3840x2160(benchmark::State& s) { RunCrowdedSteps(s, 3840, 2160, 50000); }

BENCHMARK(BM_StepDefault1024x768)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepGrid4x)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepGrid16x)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepGrid64x)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepGrid256x)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepCrowded3840x2160)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace tavones
