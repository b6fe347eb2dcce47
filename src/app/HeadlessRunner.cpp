#include "app/HeadlessRunner.h"

#include <cinttypes>
#include <memory>
#include <string>

#include "app/HeadlessFrame.h"
#include "app/HostSystem.h"
#include "saver/CountingFrameRenderer.h"
#include "saver/SaverRun.h"
#include "saver/SceneLayout.h"
#include "saver/SteadyMillisecondClock.h"
#include "saver/TraceFormat.h"
#include "store/FileSystem.h"
#include "util/ProgramMessage.h"

namespace tavones {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// A bar on a terminal's stderr for runs long enough to wait for.
class ProgressBar {
public:
    ProgressBar(std::FILE* err, std::int64_t total, bool terminal)
        : err_(err), total_(total), shown_(total >= 5000 && terminal) {}

    void Advance(std::int64_t done) {
        if (!shown_) return;
        const int percent = static_cast<int>(done * 100 / total_);
        if (percent == lastPercent_) return;
        lastPercent_ = percent;
        const int filled = percent * 40 / 100;
        std::fprintf(err_, "\r[%.*s%*s] %3d%%", filled, "########################################", 40 - filled, "",
                     percent);
        if (done == total_) std::fputc('\n', err_);
        std::fflush(err_);
    }

private:
    std::FILE* err_;
    std::int64_t total_;
    bool shown_;
    int lastPercent_ = -1;
};

}  // namespace

int RunHeadless(const HeadlessOptions& options, Settings& settings, HostSystem& host, std::FILE* out, std::FILE* err) {
    FilePtr trace;
    if (!options.TraceFile.empty()) {
        // Binary: the same bytes on every system (no CR before each newline).
        trace.reset(host.Files().OpenForWriting(options.TraceFile));
        if (!trace) {
            PrintProgramMessage(err, host.ProgramName(), "cannot write the trace file \"" + options.TraceFile + "\"");
            return 1;
        }
    }
    if (options.Preview && options.FrameFile.empty())
        PrintProgramMessage(err, host.ProgramName(), "--preview only changes the picture --frame writes; ignored");

    SteadyMillisecondClock clock;
    // Pixels only when a picture is asked for; both renderers leave the run
    // in the same state.
    CountingFrameRenderer counting;
    std::unique_ptr<HeadlessFrame> frame;
    if (!options.FrameFile.empty()) frame = std::make_unique<HeadlessFrame>(options, settings, clock, host, err);
    SaverRun run(settings, clock, frame ? frame->Renderer() : counting);
    run.InitRun(options.Seed);
    if (frame) {
        frame->Start(run);
    } else {
        // The grid the drawn run would have, so that both runs are the same.
        const SceneLayout layout =
            ComputeLayout(options.Width, options.Height, settings.SaverOptions.AnyOverlay, false);
        run.SetWorldSize(layout.WorldMaxX, layout.WorldMaxY);
    }
    std::fprintf(out, "seed %" PRIu64 "\n", run.Seed());
    std::fflush(out);

    std::string row;
    if (trace) std::fputs(TraceHeader().c_str(), trace.get());
    ProgressBar progress(err, options.Iterations, host.IsTerminal(err));
    for (std::int64_t i = 1; i <= options.Iterations; ++i) {
        run.TimerFired();
        if (trace) {
            row.clear();
            AppendTraceRow(row, run);
            std::fwrite(row.data(), 1, row.size(), trace.get());
        }
        progress.Advance(i);
    }
    run.FinishRun();
    if (frame && !frame->Write(options.FrameFile, err)) return 1;

    if (trace && (std::fflush(trace.get()) != 0 || std::ferror(trace.get()))) {
        PrintProgramMessage(err, host.ProgramName(), "writing the trace file \"" + options.TraceFile + "\" failed");
        return 1;
    }
    return 0;
}

}  // namespace tavones
