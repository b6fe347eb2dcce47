#include "saver/SaverRun.h"

#include <algorithm>
#include <chrono>

#include "saver/FrameRenderer.h"
#include "saver/MillisecondClock.h"
#include "saver/PasswordGate.h"
#include "sim/Evolution.h"
#include "util/SaturatingMath.h"

namespace tavones {
namespace {

constexpr int TimerBase = 1000;
// Mouse events further apart than this start the count toward closing again.
constexpr std::int64_t MouseIdleMilliseconds = 5000;
// History rows the graph keeps, with room for the two it grows by.
constexpr std::size_t HistoryCapacity = 64;

std::uint64_t SeedFromClock() {
    const auto wall = std::chrono::system_clock::now().time_since_epoch();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count()) ^
           (static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(steady).count()) << 17);
}

}  // namespace

SaverRun::SaverRun(Settings& settings, MillisecondClock& clock, FrameRenderer& renderer, PasswordGate* gate,
                   int populationHardLimit)
    : settings_(settings),
      clock_(clock),
      renderer_(renderer),
      gate_(gate),
      world_(settings, rng_, populationHardLimit) {
    historyRows_.reserve(HistoryCapacity);
    censusOrder_.reserve(SpeciesCount);
    ClearHistory();
}

void SaverRun::InitRun(std::optional<std::uint64_t> seed) {
    seed_ = seed ? *seed : SeedFromClock();
    rng_.Seed(seed_);
    StartTicks = clock_.TickCount();
    ResetCount = 0;
    MouseEvents = 0;
    ClockMinutes = -1;
    HighlightColor = clRed;
    world_.Closing = false;
    finished_ = false;
    populatedOnce_ = false;
    ResetRun();
    ClampTimerTick(options().TimerTick);
    UpdateAnyOverlay(options());
    options().VertScrollPos = 0;
    options().HorizScrollPos = 0;
}

void SaverRun::SetWorldSize(int worldMaxX, int worldMaxY) {
    world_.WorldMaxX = worldMaxX;
    world_.WorldMaxY = worldMaxY;
}

void SaverRun::ResetRun() {
    IterationCount = 0;
    world_.DiedCount = 0;
    world_.BornCount = 0;
    world_.EatenCount = 0;
    world_.PopulationTotal = 0;
    settings_.ManagePictures = false;
    ClearHistory();
    LastMouseTicks = clock_.TickCount();
}

void SaverRun::ClearHistory() {
    historyRows_.clear();
    historyRows_.push_back(CensusRow{});
    PointCensusAtNewestRow();
}

void SaverRun::BeginIteration() {
    if (options().ShowHistory) {
        historyRows_.push_back(CensusRow{});
        PointCensusAtNewestRow();
    }
    world_.ClearCensus();
    world_.ClearStepCounts();
    CheckMouseIdle();
}

void SaverRun::CheckRepopulate() {
    tSaverOptions& o = options();
    if (!o.AutoRecreate) {
        // The scene is never left empty: the first tick populates it once.
        if (!populatedOnce_) Repopulate();
        return;
    }
    const std::int32_t t = world_.PopulationTotal;
    if (t == 0 || t > world_.PopulationLimit()) {
        Repopulate();
    } else if (t != o.LastPopulationTotal) {
        o.LastPopulationTotal = t;
        o.StaticCycles = 0;
    } else if (o.StaticCycles == o.AutoRecreateStableIterations) {
        Repopulate();
    } else {
        SaturatingIncrement(o.StaticCycles);
    }
}

void SaverRun::Repopulate() {
    world_.Population.FreeAll();
    if (options().Evolution)
        EvolveExtinctSpecies(settings_.CreatureProperties, *world_.CensusCounts, censusOrder_, rng_);
    SaturatingIncrement(ResetCount);
    ResetRun();
    world_.Population.SeedPopulation();
    populatedOnce_ = true;
}

void SaverRun::Step() {
    CheckRepopulate();
    SaturatingIncrement(IterationCount);
    BeginIteration();
    world_.Population.Update();
    world_.Population.Interact();
    renderer_.RenderFrame(*this);
}

void SaverRun::TimerFired() {
    if (busy_ || world_.Closing) return;
    busy_ = true;
    struct ClearBusy {
        bool& flag;
        ~ClearBusy() { flag = false; }
    } clearBusy{busy_};
    Step();
}

void SaverRun::ClampTimerTick(int value) {
    const int w = std::min(20, std::max(1, value));
    if (w != value) options().TimerTick = w;
}

int SaverRun::TimerIntervalFor(int timerTick) {
    const int tick = std::min(20, std::max(1, timerTick));
    return tick <= 9 ? TimerBase / tick : TimerBase / (2 * tick);
}

int SaverRun::TimerInterval() const { return TimerIntervalFor(settings_.SaverOptions.TimerTick); }

int SaverRun::ScrollDelay() const { return std::max(1, settings_.SaverOptions.ScrollDelay); }

bool SaverRun::NoteMouseActivity() {
    LastMouseTicks = clock_.TickCount();
    SaturatingIncrement(MouseEvents);
    // Three mouse events are tolerated; the fourth asks to close.
    return MouseEvents > 3 && RequestClose();
}

void SaverRun::CheckMouseIdle() {
    NowTicks = clock_.TickCount();
    if (NowTicks - LastMouseTicks > MouseIdleMilliseconds) MouseEvents = 0;
}

bool SaverRun::RequestClose() {
    bool close = true;
    if (gate_ != nullptr) {
        // Read anew at every request, so a change takes effect at once.
        if (const std::optional<bool> use = gate_->ReadUsePassword()) UsePassword = *use;
        if (gate_->IsWin95Family() && UsePassword && gate_->IsSaverMode()) close = gate_->VerifySaverPassword();
    }
    if (close) closeRequested_ = true;
    return close;
}

void SaverRun::FinishRun() {
    if (finished_) return;
    finished_ = true;
    world_.Closing = true;
    if (options().Evolution)
        EvolveExtinctSpecies(settings_.CreatureProperties, *world_.CensusCounts, censusOrder_, rng_);
    world_.Newborns.clear();
    world_.Population.FreeAll();
    ClearHistory();
    world_.FreeCreaturePool();
}

void SaverRun::UpdateCensusOrder() {
    BuildCensusOrder(*world_.CensusCounts, censusOrder_);
    HighlightColor = HighlightColorFor(censusOrder_, settings_.CreatureProperties);
}

int SaverRun::HistoryFirst(int historyPoints) const {
    const int last = static_cast<int>(historyRows_.size()) - 1;
    return historyPoints < last ? last - historyPoints : 1;
}

void SaverRun::DropOldestHistoryRows(int count) {
    const auto n = static_cast<std::ptrdiff_t>(
        std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), historyRows_.size() - 1));
    historyRows_.erase(historyRows_.begin(), historyRows_.begin() + n);
    PointCensusAtNewestRow();
}

}  // namespace tavones
