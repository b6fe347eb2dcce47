#include "options/SaverOptionPages.h"

#include <algorithm>
#include <string>

#include "options/FormControls.h"
#include "options/OptionsView.h"
#include "store/SettingsTable.h"

namespace tavones {
namespace {

using C = ControlId;

// The dialog limits of a stored value; every name asked for is in the table.
const DialogLimits& SaverLimits(const char* name) {
    static constexpr DialogLimits None{};
    const SaverOptionSetting* setting = FindSaverOptionSetting(name);
    return setting != nullptr ? setting->Dialog : None;
}

// The scroll speed slider's position is this minus the delay: one more
// than the slider's maximum, so "Fast" is a delay of 1.
int ScrollSpeedBase() { return SaverLimits("Scroll Delay").ReversedFrom; }

}  // namespace

SaverOptionPages::SaverOptionPages(Settings& settings, FormControls& controls, OptionsView& view)
    : settings_(settings), controls_(controls), view_(view) {
    // The direction drop-downs as designed.
    controls_.Control(C::VertDirectionSelector).Items = {{"Downwards", 0, false}, {"Upwards", 1, false}};
    controls_.Control(C::HorizDirectionSelector).Items = {{"Right", 0, false}, {"Left", 1, false}};
}

void SaverOptionPages::SetLimits() {
    // The limits come from the one table of settings.
    const DialogLimits& delay = SaverLimits("Scroll Delay");
    controls_.SetLimits(C::SimulationSpeedSlider, SaverLimits("Timer Tick"));
    controls_.SetLimits(C::ScrollSpeedSlider, delay.ReversedFrom - delay.Max, delay.ReversedFrom - delay.Min);
    controls_.SetLimits(C::VertStepSpin, SaverLimits("Vert Scroll Step"));
    controls_.SetLimits(C::HorizStepSpin, SaverLimits("Horiz Scroll Step"));
    controls_.SetLimits(C::MaxPopulationSpin, SaverLimits("Maximum Number Of Creatures"));
    controls_.SetLimits(C::StableCyclesSpin, SaverLimits("Auto Recreate Stable Iterations"));
    // A slider always stands within its limits.
    for (ControlId id : {C::SimulationSpeedSlider, C::ScrollSpeedSlider}) {
        ControlState& track = controls_.Control(id);
        track.Position = std::clamp(track.Position, track.Min, track.Max);
    }
}

void SaverOptionPages::Show() {
    const tSaverOptions& o = settings_.SaverOptions;
    FormControls& c = controls_;
    c.SetPosition(C::SimulationSpeedSlider, o.TimerTick);
    c.SetSpinValue(C::MaxPopulationSpin, o.MaxCreatures);
    c.SetChecked(C::ShowCensusBox, o.ShowCensus);
    c.SetChecked(C::ShowLegendBox, o.ShowLegend);
    c.SetChecked(C::ShowHistoryBox, o.ShowHistory);
    c.SetChecked(C::ShowActivityBox, o.ShowActivity);
    c.SetColor(C::BackColorSwatch, o.BackgroundColor);
    c.SetColor(C::TextColorSwatch, o.TextColor);
    c.SetColor(C::LineColorSwatch, o.LineColor);
    c.SetChecked(C::VertScrollBox, o.VertScroll);
    c.SetSpinValue(C::VertStepSpin, o.VertScrollStep);
    c.SetItemIndex(C::VertDirectionSelector, o.VertScrollDirUp ? 1 : 0);
    c.SetChecked(C::HorizScrollBox, o.HorizScroll);
    c.SetSpinValue(C::HorizStepSpin, o.HorizScrollStep);
    c.SetItemIndex(C::HorizDirectionSelector, o.HorizScrollDirLeft ? 1 : 0);
    c.SetChecked(C::AutoRecreateBox, o.AutoRecreate);
    c.SetSpinValue(C::StableCyclesSpin, o.AutoRecreateStableIterations);
    c.SetPosition(C::ScrollSpeedSlider, ScrollSpeedBase() - static_cast<long long>(o.ScrollDelay));
    c.SetChecked(C::EvolutionBox, o.Evolution);
    // The show group's rule too: a box left as it was runs no click, and
    // the rows must be greyed even when no box changed.
    Check_ShowActivityClick();
    Check_VertScrollClick();
    Check_HorizScrollClick();
    Check_AutoRecreateClick();
    c.MarkShown({C::SimulationSpeedSlider, C::MaxPopulationSpin, C::VertStepSpin, C::HorizStepSpin, C::StableCyclesSpin,
                 C::ScrollSpeedSlider});
}

void SaverOptionPages::Store() {
    tSaverOptions& o = settings_.SaverOptions;
    const FormControls& c = controls_;
    // A number the user left alone keeps its stored value, even one the
    // control could not show (beyond its limits): opening the dialog and
    // pressing OK changes nothing.
    const auto takeSpin = [&c](ControlId id, int& value) {
        if (c.ChangedSinceShown({id})) value = c.SpinValue(id);
    };
    if (c.ChangedSinceShown({C::SimulationSpeedSlider})) o.TimerTick = c.State(C::SimulationSpeedSlider).Position;
    takeSpin(C::MaxPopulationSpin, o.MaxCreatures);
    o.ShowCensus = c.State(C::ShowCensusBox).Checked;
    o.ShowLegend = c.State(C::ShowLegendBox).Checked;
    o.ShowHistory = c.State(C::ShowHistoryBox).Checked;
    o.ShowActivity = c.State(C::ShowActivityBox).Checked;
    UpdateAnyOverlay(o);
    o.BackgroundColor = c.State(C::BackColorSwatch).Color;
    o.TextColor = c.State(C::TextColorSwatch).Color;
    o.LineColor = c.State(C::LineColorSwatch).Color;
    o.VertScroll = c.State(C::VertScrollBox).Checked;
    takeSpin(C::VertStepSpin, o.VertScrollStep);
    o.VertScrollDirUp = c.State(C::VertDirectionSelector).ItemIndex == 1;
    o.HorizScroll = c.State(C::HorizScrollBox).Checked;
    takeSpin(C::HorizStepSpin, o.HorizScrollStep);
    o.HorizScrollDirLeft = c.State(C::HorizDirectionSelector).ItemIndex == 1;
    o.AutoRecreate = c.State(C::AutoRecreateBox).Checked;
    takeSpin(C::StableCyclesSpin, o.AutoRecreateStableIterations);
    o.Evolution = c.State(C::EvolutionBox).Checked;
    if (c.ChangedSinceShown({C::ScrollSpeedSlider}))
        o.ScrollDelay = ScrollSpeedBase() - c.State(C::ScrollSpeedSlider).Position;
}

std::int64_t SaverOptionPages::RequiredPopulation() const {
    std::int64_t sum = 0;
    for (const auto& species : settings_.CreatureProperties) sum += species.StartingCount;
    return sum;
}

void SaverOptionPages::ShowRequiredPopulation() {
    controls_.SetText(C::RequiredPopulationLabel, std::to_string(RequiredPopulation()));
}

void SaverOptionPages::Check_ShowActivityClick() {
    const FormControls& c = controls_;
    const bool any = c.State(C::ShowLegendBox).Checked || c.State(C::ShowCensusBox).Checked ||
                     c.State(C::ShowHistoryBox).Checked || c.State(C::ShowActivityBox).Checked;
    for (ControlId id : {C::TextColorLabel, C::TextColorButton, C::TextColorSwatch, C::LineColorLabel,
                         C::LineColorButton, C::LineColorSwatch}) {
        controls_.SetEnabled(id, any);
    }
}

void SaverOptionPages::Check_VertScrollClick() {
    const bool on = controls_.State(C::VertScrollBox).Checked;
    for (ControlId id : {C::VertStepLabel, C::VertStepSpin, C::VertDirectionLabel, C::VertDirectionSelector}) {
        controls_.SetEnabled(id, on);
    }
    UpdateScrollSpeed();
}

void SaverOptionPages::Check_HorizScrollClick() {
    const bool on = controls_.State(C::HorizScrollBox).Checked;
    for (ControlId id : {C::HorizStepLabel, C::HorizStepSpin, C::HorizDirectionLabel, C::HorizDirectionSelector}) {
        controls_.SetEnabled(id, on);
    }
    UpdateScrollSpeed();
}

void SaverOptionPages::UpdateScrollSpeed() {
    const bool on = controls_.State(C::VertScrollBox).Checked || controls_.State(C::HorizScrollBox).Checked;
    for (ControlId id : {C::ScrollSpeedLabel, C::ScrollSlowLabel, C::ScrollFastLabel, C::ScrollSpeedSlider}) {
        controls_.SetEnabled(id, on);
    }
}

void SaverOptionPages::Check_AutoRecreateClick() {
    const bool on = controls_.State(C::AutoRecreateBox).Checked;
    for (ControlId id : {C::StableCyclesSpin, C::StableCyclesLabel, C::EvolutionBox}) controls_.SetEnabled(id, on);
}

void SaverOptionPages::SelectSwatchColor(ControlId swatch) {
    controls_.SetColor(swatch, view_.SelectColor(controls_.State(swatch).Color));
}
void SaverOptionPages::BtnSelBackColorClick() { SelectSwatchColor(C::BackColorSwatch); }
void SaverOptionPages::BtnSelTextColorClick() { SelectSwatchColor(C::TextColorSwatch); }
void SaverOptionPages::BtnSelLineColorClick() { SelectSwatchColor(C::LineColorSwatch); }

}  // namespace tavones
