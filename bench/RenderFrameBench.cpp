// A frame's cost at full-screen sizes with the default population and every
// overlay, stepping the run: drawing and presenting only what changed
// against drawing and copying the whole frame, and drawing what changed for
// a host that shows the scene buffer itself (only the copies planned), with
// the share of the frame presented; beside the floor of any frame of that
// size, one memset and one memcpy of its pixels. And frames drawn after the
// idle time between the saver's steps, as the running saver draws them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>
#include <thread>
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

double ThreadCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A run of the default world on a screen of the given size, past its first
// steps so that the population, the marks and the history are in full swing.
// Each step's frame is timed on its own (thread CPU time), and the area it
// presented is added up, as a host that shows the changes would.
struct RenderedRun final : FrameRenderer {
    // How a frame reaches the window.
    enum Mode { WholeFrames = 0, ChangesCopied = 1, ChangesShownFromScene = 2 };

    RenderedRun(int width, int height, int mode) : mode(mode) {
        RestoreDefaults(settings);
        for (auto& record : settings.CreatureProperties)
            record.StartingCount = ScaledStartingCount(record.StartingCount, width);
        settings.SettingsLoaded = true;
        renderer.SetDamageTracking(mode != WholeFrames);
        run.InitRun(1);
        renderer.InitRun();
        window.SetSize(width, height);
        renderer.StartDisplay(run, width, height, &window);
        for (int i = 0; i < 60; ++i) run.TimerFired();
        Restart();
    }
    void RenderFrame(SaverRun&) override {
        const double t0 = ThreadCpuMilliseconds();
        if (mode == ChangesShownFromScene) {
            renderer.DrawFrame(run);
            renderer.PlanPresent(window.Width(), window.Height(), true, blits);
        } else {
            renderer.RenderFrame(run);
        }
        frameMs += ThreadCpuMilliseconds() - t0;
        ++frames;
        for (const Rect& r : renderer.Presented())
            presented += static_cast<double>(r.Right - r.Left) * static_cast<double>(r.Bottom - r.Top);
    }
    void Restart() { frameMs = presented = 0, frames = 0; }
    void Report(benchmark::State& state) const {
        const double n = frames > 0 ? frames : 1;
        state.counters["frame_ms"] = frameMs / n;
        state.counters["presented_pct"] = 100 * presented / n / (double(window.Width()) * window.Height());
        state.counters["creatures"] = static_cast<double>(run.world().Population.Count());
    }

    Settings settings;
    SteadyMillisecondClock clock;
    SystemTimeOfDay timeOfDay;
    FreeTypeFontSet fonts;
    ImageList pictures;
    SceneRenderer renderer{settings, pictures, clock, timeOfDay, &fonts, false};
    SaverRun run{settings, clock, *this};
    Bitmap window;
    int mode;
    std::vector<SceneBlit> blits;
    double frameMs = 0;
    double presented = 0;
    long long frames = 0;
};

// One step per iteration, its frame alone timed (the step's simulation is
// left out); arguments: width, height, and the mode: 0 whole frames, 1
// changes copied into the window, 2 changes shown from the scene buffer. The default scroll moves the scene every fourth step, which
// presents that frame whole.
void BM_RenderFrame(benchmark::State& state) {
    RenderedRun r(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    for (auto _ : state) {
        const double before = r.frameMs;
        r.run.TimerFired();
        state.SetIterationTime((r.frameMs - before) / 1e3);
    }
    r.Report(state);
}

// As the saver draws them: a timer wakes it for each step, so a frame starts
// on a processor whose caches, translations and predictions the idle time
// between steps has taken for others. This, not a frame drawn right after
// another, is what the running saver pays; shown from the scene buffer.
void BM_RenderFrameAfterIdle(benchmark::State& state) {
    RenderedRun r(1920, 1080, RenderedRun::ChangesShownFromScene);
    const auto idle = std::chrono::milliseconds(state.range(0));
    for (auto _ : state) {
        std::this_thread::sleep_for(idle);
        const double before = r.frameMs;
        r.run.TimerFired();
        state.SetIterationTime((r.frameMs - before) / 1e3);
    }
    r.Report(state);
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

// The frame and the floor taken in turns, so that both see the same load
// on a shared machine: the counters give each one's thread CPU time per
// frame and their ratio.
void BM_RenderFrameOverFloor(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    RenderedRun r(width, height, static_cast<int>(state.range(2)));
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::uint32_t> scene(pixels, 1), screen(pixels, 2);
    double floor = 0;
    for (auto _ : state) {
        const double t0 = ThreadCpuMilliseconds();
        std::memset(scene.data(), 0, pixels * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
        std::memcpy(screen.data(), scene.data(), pixels * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
        floor += ThreadCpuMilliseconds() - t0;
        r.run.TimerFired();
    }
    const auto n = static_cast<double>(state.iterations());
    r.Report(state);
    state.counters["floor_ms"] = floor / n;
    state.counters["ratio"] = floor > 0 ? r.frameMs / floor : 0;
}

BENCHMARK(BM_FrameFloor)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
// A fixed number of steps, so that both ways draw the same frames.
BENCHMARK(BM_RenderFrame)
    ->Args({1920, 1080, 2})
    ->Args({1920, 1080, 1})
    ->Args({1920, 1080, 0})
    ->Args({3840, 2160, 2})
    ->Args({3840, 2160, 1})
    ->Args({3840, 2160, 0})
    ->Iterations(400)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Idle milliseconds before each frame: 50 is the default step's timer.
BENCHMARK(BM_RenderFrameAfterIdle)->Arg(0)->Arg(50)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameOverFloor)
    ->Args({1920, 1080, 1})
    ->Args({1920, 1080, 0})
    ->Args({3840, 2160, 1})
    ->Args({3840, 2160, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavones
