#pragma once

#include "gfx/Color.h"

namespace tavones {

// The saver's options; zero-filled until the first load.
struct tSaverOptions {
    int DialogPage = 0;
    int CreaturePage = 0;
    int CreatureSelected = 0;
    int OptionsPage = 0;
    bool VertScroll = false;
    bool VertScrollDirUp = false;
    bool HorizScroll = false;
    bool HorizScrollDirLeft = false;
    bool AutoRecreate = false;
    bool Evolution = false;
    int VertScrollStep = 0;
    int VertScrollPos = 0;  // not stored
    int HorizScrollStep = 0;
    int HorizScrollPos = 0;  // not stored
    int ScrollDelay = 0;
    int AutoRecreateStableIterations = 0;
    int LastPopulationTotal = 0;  // not stored
    int StaticCycles = 0;         // not stored
    int TimerTick = 0;
    int MaxCreatures = 0;
    bool ShowLegend = false;
    bool ShowCensus = false;
    bool ShowHistory = false;
    bool ShowActivity = false;
    bool AnyOverlay = false;  // derived, not stored
    TColor BackgroundColor = 0;
    TColor TextColor = 0;
    TColor LineColor = 0;

    bool operator==(const tSaverOptions&) const = default;
};

// AnyOverlay := any of the four show options.
void UpdateAnyOverlay(tSaverOptions& options);

}  // namespace tavones
