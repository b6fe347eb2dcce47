#include <climits>

#include "OptionsFixture.h"

namespace tavones {
namespace {

using C = ControlId;

class SaverOptionsPagesTest : public OptionsFixture {};

TEST_F(SaverOptionsPagesTest, ReopeningShowsTheLastPagesAndSpecies) {
    Open();
    form->UserSelectPage(C::DialogTabs, 0);
    form->UserSelectPage(C::SaverOptionTabs, 0);
    form->UserSelectPage(C::SpeciesTabs, 2);
    Pick(7);
    form->UserClick(C::CancelButton);
    form->FormDestroy();
    EXPECT_EQ(settings.SaverOptions.DialogPage, 0);
    EXPECT_EQ(settings.SaverOptions.OptionsPage, 0);
    EXPECT_EQ(settings.SaverOptions.CreaturePage, 2);
    EXPECT_EQ(settings.SaverOptions.CreatureSelected, 7);

    Open();
    EXPECT_EQ(S(C::DialogTabs).Position, 0);
    EXPECT_EQ(S(C::SaverOptionTabs).Position, 0);
    EXPECT_EQ(S(C::SpeciesTabs).Position, 2);
    EXPECT_EQ(S(C::SpeciesSelector).ItemIndex, 7);
    EXPECT_EQ(S(C::DisplayNameEdit).Text, "Tigger");
}

TEST_F(SaverOptionsPagesTest, RememberedIndicesOutsideThePagesFallBackToTheDesignedPages) {
    settings.SaverOptions.DialogPage = 2;
    settings.SaverOptions.OptionsPage = -1;
    settings.SaverOptions.CreaturePage = 3;
    settings.SaverOptions.CreatureSelected = 12;
    const auto before = settings.CreatureProperties;
    Open();
    EXPECT_EQ(S(C::DialogTabs).Position, 1);       // Creature Properties
    EXPECT_EQ(S(C::SaverOptionTabs).Position, 1);  // General
    EXPECT_EQ(S(C::SpeciesTabs).Position, 0);      // Appearance
    EXPECT_EQ(S(C::SpeciesSelector).ItemIndex, -1);
    form->UserSelectPage(C::DialogTabs, 0);
    form->UserClick(C::OkButton);
    // No species shown, none written.
    for (int i = 0; i < SpeciesCount; ++i) EXPECT_EQ(Species(i).FoodList, before[static_cast<std::size_t>(i)].FoodList);
    form->FormDestroy();
    EXPECT_EQ(settings.SaverOptions.CreatureSelected, -1);
}

struct EnablingCase {
    const char* name;
    bool legend, census, history, activity, vert, horiz, recreate;
    bool colorRows, vertRow, horizRow, speedRow, restartRow;
};

class EnablingRules : public SaverOptionsPagesTest, public ::testing::WithParamInterface<EnablingCase> {};

TEST_P(EnablingRules, GreyedRowsFollowTheirBoxesOnShowing) {
    const EnablingCase& c = GetParam();
    tSaverOptions& o = settings.SaverOptions;
    o.ShowLegend = c.legend;
    o.ShowCensus = c.census;
    o.ShowHistory = c.history;
    o.ShowActivity = c.activity;
    o.VertScroll = c.vert;
    o.HorizScroll = c.horiz;
    o.AutoRecreate = c.recreate;
    Open();
    for (C id : {C::TextColorLabel, C::TextColorButton, C::TextColorSwatch, C::LineColorLabel, C::LineColorButton,
                 C::LineColorSwatch})
        EXPECT_EQ(S(id).Enabled, c.colorRows) << FormName(id);
    for (C id : {C::BackColorLabel, C::BackColorButton, C::BackColorSwatch}) EXPECT_TRUE(S(id).Enabled);
    for (C id : {C::VertStepLabel, C::VertStepSpin, C::VertDirectionLabel, C::VertDirectionSelector})
        EXPECT_EQ(S(id).Enabled, c.vertRow) << FormName(id);
    for (C id : {C::HorizStepLabel, C::HorizStepSpin, C::HorizDirectionLabel, C::HorizDirectionSelector})
        EXPECT_EQ(S(id).Enabled, c.horizRow) << FormName(id);
    for (C id : {C::ScrollSpeedLabel, C::ScrollSlowLabel, C::ScrollFastLabel, C::ScrollSpeedSlider})
        EXPECT_EQ(S(id).Enabled, c.speedRow) << FormName(id);
    for (C id : {C::StableCyclesSpin, C::StableCyclesLabel, C::EvolutionBox})
        EXPECT_EQ(S(id).Enabled, c.restartRow) << FormName(id);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EnablingRules,
    ::testing::Values(
        //            legend census history activity vert horiz recreate | colour vert horiz speed restart
        EnablingCase{"NothingTicked", false, false, false, false, false, false, false, false, false, false, false,
                     false},
        EnablingCase{"OnlyActivity", false, false, false, true, false, false, true, true, false, false, false, true},
        EnablingCase{"OnlyLegend", true, false, false, false, true, false, false, true, true, false, true, false},
        EnablingCase{"OnlyHorizontal", false, true, false, false, false, true, true, true, false, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaverOptionsPagesTest, TickingOneShowBoxEnablesBothColourRows) {
    settings.SaverOptions.ShowLegend = settings.SaverOptions.ShowCensus = false;
    settings.SaverOptions.ShowHistory = settings.SaverOptions.ShowActivity = false;
    Open();
    ASSERT_FALSE(S(C::TextColorButton).Enabled);
    form->UserSetChecked(C::ShowHistoryBox, true);
    EXPECT_TRUE(S(C::TextColorButton).Enabled);
    EXPECT_TRUE(S(C::LineColorSwatch).Enabled);
    form->UserSetChecked(C::VertScrollBox, true);
    EXPECT_TRUE(S(C::VertStepSpin).Enabled);
    EXPECT_TRUE(S(C::HorizStepSpin).Enabled);  // horizontal is on by default
    form->UserSetChecked(C::AutoRecreateBox, false);
    EXPECT_FALSE(S(C::EvolutionBox).Enabled);
}

TEST_F(SaverOptionsPagesTest, ScrollSpeedSliderIsTwentyOneMinusTheDelay) {
    Open();
    EXPECT_EQ(S(C::ScrollSpeedSlider).Position, 17);  // default ScrollDelay 4
    struct {
        int position, delay;
    } const ends[] = {{20, 1}, {0, 21}, {17, 4}};
    for (const auto& e : ends) {
        form->UserSetPosition(C::ScrollSpeedSlider, e.position);
        form->UserClick(C::OkButton);
        EXPECT_EQ(settings.SaverOptions.ScrollDelay, e.delay) << e.position;
    }
}

TEST_F(SaverOptionsPagesTest, OkStoresEveryOptionIncludingAGreyedEvolutionBox) {
    settings.SaverOptions.Evolution = true;
    Open();
    form->UserSetChecked(C::AutoRecreateBox, false);
    ASSERT_FALSE(S(C::EvolutionBox).Enabled);
    for (C id : {C::ShowActivityBox, C::ShowCensusBox, C::ShowLegendBox, C::ShowHistoryBox})
        form->UserSetChecked(id, false);
    form->UserSetPosition(C::SimulationSpeedSlider, 20);
    form->UserSetSpinText(C::MaxPopulationSpin, "-7");
    form->UserLeaveSpin(C::MaxPopulationSpin);
    form->UserSetChecked(C::VertScrollBox, true);
    form->UserSetSpinText(C::VertStepSpin, "55");
    form->UserSelectItem(C::VertDirectionSelector, 1);
    form->UserSelectItem(C::HorizDirectionSelector, 1);
    form->UserSetSpinText(C::StableCyclesSpin, "nonsense");
    form->UserClick(C::OkButton);

    const tSaverOptions& o = settings.SaverOptions;
    EXPECT_EQ(view.closed, 1);
    EXPECT_TRUE(view.accepted);
    EXPECT_TRUE(o.Evolution);
    EXPECT_FALSE(o.AutoRecreate);
    EXPECT_FALSE(o.AnyOverlay);
    EXPECT_EQ(o.TimerTick, 20);
    EXPECT_EQ(o.MaxCreatures, 1);
    EXPECT_TRUE(o.VertScroll);
    EXPECT_EQ(o.VertScrollStep, 55);
    EXPECT_TRUE(o.VertScrollDirUp);
    EXPECT_TRUE(o.HorizScrollDirLeft);
    EXPECT_EQ(o.AutoRecreateStableIterations, 1);  // no integer: the lower limit
}

TEST_F(SaverOptionsPagesTest, SpinEditsClampWhenLimitedAndReadTheirLowerLimitForJunk) {
    Open();
    form->UserSetSpinText(C::VertStepSpin, "500");
    EXPECT_EQ(S(C::VertStepSpin).Text, "500");       // typing is free until the edit is left...
    EXPECT_EQ(S(C::VertStepSpin).SpinValue(), 100);  // ...but its value keeps to the limits
    form->UserLeaveSpin(C::VertStepSpin);
    EXPECT_EQ(S(C::VertStepSpin).Text, "100");
    form->UserSetSpinText(C::HorizStepSpin, "x");
    EXPECT_EQ(S(C::HorizStepSpin).SpinValue(), 1);
}

TEST_F(SaverOptionsPagesTest, PopulationAndStaticCyclesTakeOnlyWhatTheCommandLineTakes) {
    // A file may hold anything: the dialog shows it within its limits, and
    // only OK stores that.
    settings.SaverOptions.MaxCreatures = 0;
    settings.SaverOptions.AutoRecreateStableIterations = -5;
    Open();
    EXPECT_EQ(S(C::MaxPopulationSpin).Text, "1");
    EXPECT_EQ(S(C::StableCyclesSpin).Text, "1");
    form->UserClick(C::CancelButton);
    EXPECT_EQ(settings.SaverOptions.MaxCreatures, 0);
    EXPECT_EQ(settings.SaverOptions.AutoRecreateStableIterations, -5);

    struct {
        C spin;
        const char* typed;
        const char* left;
    } const cases[] = {{C::MaxPopulationSpin, "123456789", "20000"},
                       {C::MaxPopulationSpin, "0", "1"},
                       {C::StableCyclesSpin, "10001", "10000"},
                       {C::StableCyclesSpin, "-1", "1"}};
    for (const auto& c : cases) {
        form->UserSetSpinText(c.spin, c.typed);
        form->UserLeaveSpin(c.spin);
        EXPECT_EQ(S(c.spin).Text, c.left) << FormName(c.spin) << " " << c.typed;
    }
    form->UserClick(C::OkButton);
    EXPECT_EQ(settings.SaverOptions.MaxCreatures, 1);
    EXPECT_EQ(settings.SaverOptions.AutoRecreateStableIterations, 1);
}

TEST_F(SaverOptionsPagesTest, CancelKeepsColoursButNotTheDefaultsUndone) {
    Open();
    view.colorAnswers = {clRed, clLime, clBlue};
    form->UserClick(C::BackColorButton);
    form->UserClick(C::TextColorButton);
    form->UserClick(C::LineColorButton);
    EXPECT_EQ(view.colorAsked, (std::vector<TColor>{clBlack, clAqua, clNavy}));
    EXPECT_EQ(S(C::BackColorSwatch).Color, clRed);
    form->UserClick(C::CancelButton);
    EXPECT_FALSE(view.accepted);
    EXPECT_EQ(settings.SaverOptions.BackgroundColor, clBlack);
    EXPECT_EQ(settings.SaverOptions.TextColor, clAqua);
    EXPECT_EQ(settings.SaverOptions.LineColor, clNavy);

    // A cancelled colour dialog leaves the colour; Defaults then Cancel keeps the defaults.
    settings.SaverOptions.TimerTick = 3;
    Species(2).MinEnergy = 99;
    Open();
    form->UserClick(C::BackColorButton);
    EXPECT_EQ(S(C::BackColorSwatch).Color, clBlack);
    form->UserClick(C::DefaultsButton);
    form->UserClick(C::CancelButton);
    EXPECT_EQ(settings.SaverOptions.TimerTick, 10);
    EXPECT_EQ(Species(2).MinEnergy, 5);
}

TEST_F(SaverOptionsPagesTest, DefaultsKeepTheShownSpeciesAndThePages) {
    settings.SaverOptions.CreatureSelected = 3;
    settings.SaverOptions.DialogPage = 1;
    settings.SaverOptions.CreaturePage = 1;
    Species(3).DisplayName = "Weed";
    Species(3).StartingCount = 99;
    Species(0).FoodList = "Ant";
    settings.SaverOptions.MaxCreatures = 9;
    Open();
    Pick(8);
    form->UserSetSpinText(C::StartingCountSpin, "77");  // an edit Defaults throws away
    form->UserClick(C::DefaultsButton);

    const auto& defaults = DefaultCreatureProperties();
    for (int i = 0; i < SpeciesCount; ++i) {
        EXPECT_EQ(Species(i).DisplayName, defaults[static_cast<std::size_t>(i)].DisplayName);
        EXPECT_EQ(Species(i).StartingCount, defaults[static_cast<std::size_t>(i)].StartingCount);
        EXPECT_EQ(Species(i).FoodList, defaults[static_cast<std::size_t>(i)].FoodList);
        EXPECT_EQ(Species(i).Index, i);
    }
    EXPECT_EQ(settings.SaverOptions.CreatureSelected, 8);
    EXPECT_EQ(S(C::SpeciesSelector).ItemIndex, 8);
    EXPECT_EQ(form->LoadedName(), "Pooh");
    EXPECT_EQ(S(C::StartingCountSpin).Text, "9");
    EXPECT_EQ(S(C::SpeciesSelector).Items[3].Text, "Thistle");
    EXPECT_EQ(S(C::MaxPopulationSpin).Text, "500");
    EXPECT_EQ(S(C::SpeciesTabs).Position, 1);
    form->UserClick(C::OkButton);
    EXPECT_EQ(Species(8).StartingCount, 9);
}

TEST_F(SaverOptionsPagesTest, RequiredCountsAllStartingCountsFromTheLastTabChange) {
    Open();
    EXPECT_EQ(S(C::RequiredPopulationLabel).Text, "216");
    form->UserSetSpinText(C::StartingCountSpin, "111");  // Ogre: 11 -> 111
    EXPECT_EQ(S(C::RequiredPopulationLabel).Text, "216");
    form->UserSelectPage(C::SpeciesTabs, 2);  // species sub-pages run nothing
    EXPECT_EQ(S(C::RequiredPopulationLabel).Text, "216");
    form->UserSelectPage(C::SaverOptionTabs, 1);
    EXPECT_EQ(S(C::RequiredPopulationLabel).Text, "316");
    EXPECT_EQ(Species(0).StartingCount, 111);
}

TEST_F(SaverOptionsPagesTest, HostileNumbersGiveAWorkingDialog) {
    for (auto& s : settings.CreatureProperties) {
        s.StartingCount = INT_MAX;
        s.StepSize = INT_MIN;
        s.MinEnergy = INT_MIN;
        s.MaxEnergy = INT_MAX;
        s.BitmapIndex = -5;
    }
    settings.SaverOptions.ScrollDelay = INT_MIN;
    settings.SaverOptions.TimerTick = INT_MAX;
    Open();
    // The pages show them within their limits...
    EXPECT_EQ(S(C::RequiredPopulationLabel).Text, std::to_string(12LL * INT_MAX));
    EXPECT_EQ(S(C::ScrollSpeedSlider).Position, 20);
    EXPECT_EQ(S(C::SimulationSpeedSlider).Position, 20);
    EXPECT_EQ(S(C::MetabolismSlider).Position, 20);
    EXPECT_EQ(S(C::StartingCountSpin).Text, "500");
    EXPECT_TRUE(S(C::PlantBox).Checked);
    // ...and what nobody touched is stored as it was.
    form->UserClick(C::OkButton);
    EXPECT_EQ(Species(0).StepSize, INT_MIN);
    EXPECT_EQ(Species(0).MinEnergy, INT_MIN);
    EXPECT_EQ(Species(0).MaxEnergy, INT_MAX);
    EXPECT_EQ(Species(0).StartingCount, INT_MAX);
    EXPECT_EQ(settings.SaverOptions.ScrollDelay, INT_MIN);
    EXPECT_EQ(settings.SaverOptions.TimerTick, INT_MAX);
}

// What OK stores is the stored value for every control left alone, and
// within the control's limits for every one the user changed, however it
// was typed and whether or not the field was left first.
TEST_F(SaverOptionsPagesTest, OkKeepsUntouchedValuesAndClampsTypedOnes) {
    settings.SaverOptions.MaxCreatures = 50000;
    settings.SaverOptions.AutoRecreateStableIterations = 0;
    Species(0).StartingCount = 9999;
    settings.SaverOptions.CreatureSelected = 0;
    Open();
    form->UserClick(C::OkButton);
    EXPECT_EQ(settings.SaverOptions.MaxCreatures, 50000);
    EXPECT_EQ(settings.SaverOptions.AutoRecreateStableIterations, 0);
    EXPECT_EQ(Species(0).StartingCount, 9999);

    struct {
        C spin;
        const char* typed;
        int stored;
    } const cases[] = {{C::MaxPopulationSpin, "25000", 20000},    {C::MaxPopulationSpin, "99999999999", 20000},
                       {C::MaxPopulationSpin, "-99999999999", 1}, {C::StableCyclesSpin, "0", 1},
                       {C::StartingCountSpin, "9999", 500},       {C::StartingCountSpin, "99999999999", 500}};
    for (const auto& c : cases) {
        RestoreDefaults(settings);
        settings.SaverOptions.CreatureSelected = 0;
        Open();
        form->UserSetSpinText(c.spin, c.typed);
        form->UserClick(C::OkButton);  // Enter: OK without leaving the field
        const int stored = c.spin == C::MaxPopulationSpin  ? settings.SaverOptions.MaxCreatures
                           : c.spin == C::StableCyclesSpin ? settings.SaverOptions.AutoRecreateStableIterations
                                                           : Species(0).StartingCount;
        EXPECT_EQ(stored, c.stored) << FormName(c.spin) << " " << c.typed;
    }
}

TEST_F(SaverOptionsPagesTest, HelpAndAboutGoToTheView) {
    Open();
    form->UserClick(C::HelpButton);
    form->UserClick(C::AboutButton);
    EXPECT_EQ(view.helpShown, 1);
    EXPECT_EQ(view.aboutShown, 1);
    EXPECT_EQ(view.closed, 0);
}

}  // namespace
}  // namespace tavones
