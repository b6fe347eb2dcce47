#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gfx/Color.h"
#include "sim/CensusOrder.h"
#include "sim/CensusRow.h"
#include "sim/RandomGenerator.h"
#include "sim/World.h"
#include "store/Settings.h"

namespace tavones {

class FrameRenderer;
class MillisecondClock;
class PasswordGate;

// The saver's run loop without a window: repopulation, the step, the timer
// rules, input counting and the close decision, over one World. Its hosts
// (the saver window, the headless runner, the tests) own time and input and
// call in; it never sleeps.
class SaverRun {
public:
    // `gate` may be null: every close request is then granted.
    // `populationHardLimit` is the world's (tests lower it).
    SaverRun(Settings& settings, MillisecondClock& clock, FrameRenderer& renderer, PasswordGate* gate = nullptr,
             int populationHardLimit = World::PopulationHardLimit);
    SaverRun(const SaverRun&) = delete;
    SaverRun& operator=(const SaverRun&) = delete;

    // Start of a run: seeds the generator from `seed`, else from the clock;
    // clamps TimerTick; no creature exists afterwards.
    void InitRun(std::optional<std::uint64_t> seed = std::nullopt);
    // The grid the layout gave the creatures.
    void SetWorldSize(int worldMaxX, int worldMaxY);

    void ResetRun();
    void ClearHistory();
    void BeginIteration();
    void CheckRepopulate();
    void Repopulate();
    void Step();
    // One timer tick: a Step unless one is running or the run is closing.
    void TimerFired();
    void ClampTimerTick(int value);
    // Milliseconds between ticks for the current TimerTick.
    int TimerInterval() const;
    static int TimerIntervalFor(int timerTick);
    // ScrollDelay, at least 1.
    int ScrollDelay() const;

    // Input. Each returns true when the run should close now.
    bool NoteMouseActivity();
    void CheckMouseIdle();
    bool RequestClose();
    bool CloseRequested() const { return closeRequested_; }

    // End of the run: no step, paint or interaction works afterwards; runs
    // the end-of-run evolution when it is on and frees the population.
    void FinishRun();
    // A paint may render the current frame again.
    bool MayPaint() const { return !busy_ && !world_.Closing; }

    // For renderers: the census overlay's part.
    void UpdateCensusOrder();
    // For renderers: the history graph's first row (rows first - 1 to last
    // are drawn) and the trimming after it is drawn.
    int HistoryFirst(int historyPoints) const;
    void DropOldestHistoryRows(int count);

    World& world() { return world_; }
    const World& world() const { return world_; }
    Settings& settings() { return settings_; }
    tSaverOptions& options() { return settings_.SaverOptions; }
    RandomGenerator& random() { return rng_; }
    std::uint64_t Seed() const { return seed_; }
    const std::vector<CensusRow>& HistoryRows() const { return historyRows_; }
    const CensusOrder& censusOrder() const { return censusOrder_; }
    bool Busy() const { return busy_; }
    bool Closing() const { return world_.Closing; }

    std::int32_t IterationCount = 0;
    std::int32_t ResetCount = 0;
    TColor HighlightColor = clRed;
    std::int64_t StartTicks = 0;
    std::int64_t NowTicks = 0;
    std::int64_t LastMouseTicks = 0;
    std::uint32_t MouseEvents = 0;
    std::int32_t ClockMinutes = -1;
    // The user's screen-saver password setting as last read.
    bool UsePassword = false;

private:
    void PointCensusAtNewestRow() { world_.CensusCounts = &historyRows_.back(); }

    Settings& settings_;
    MillisecondClock& clock_;
    FrameRenderer& renderer_;
    PasswordGate* gate_;
    RandomGenerator rng_;
    World world_;
    std::uint64_t seed_ = 0;
    std::vector<CensusRow> historyRows_;
    CensusOrder censusOrder_;
    bool busy_ = false;
    bool closeRequested_ = false;
    bool finished_ = false;
    bool populatedOnce_ = false;
};

}  // namespace tavones
