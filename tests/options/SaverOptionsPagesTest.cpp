#include <climits>

#include "OptionsFixture.h"

namespace tavones {
namespace {

using C = ControlId;

class SaverOptionsPages : public OptionsFixture {};

TEST_F(SaverOptionsPages, ReopeningShowsTheLastPagesAndSpecies) {
    Open();
    form->UserSelectPage(C::PageControl, 0);
    form->UserSelectPage(C::PageControl2, 0);
    form->UserSelectPage(C::PageControl1, 2);
    Pick(7);
    form->UserClick(C::CancelBtn);
    form->FormDestroy();
    EXPECT_EQ(settings.SaverOptions.DialogPage, 0);
    EXPECT_EQ(settings.SaverOptions.OptionsPage, 0);
    EXPECT_EQ(settings.SaverOptions.CreaturePage, 2);
    EXPECT_EQ(settings.SaverOptions.CreatureSelected, 7);

    Open();
    EXPECT_EQ(S(C::PageControl).Position, 0);
    EXPECT_EQ(S(C::PageControl2).Position, 0);
    EXPECT_EQ(S(C::PageControl1).Position, 2);
    EXPECT_EQ(S(C::ComboBox1).ItemIndex, 7);
    EXPECT_EQ(S(C::Edit_DisplayName).Text, "Tigger");
}

TEST_F(SaverOptionsPages, RememberedIndicesOutsideThePagesFallBackToTheDesignedPages) {
    settings.SaverOptions.DialogPage = 2;
    settings.SaverOptions.OptionsPage = -1;
    settings.SaverOptions.CreaturePage = 3;
    settings.SaverOptions.CreatureSelected = 12;
    const auto before = settings.CreatureProperties;
    Open();
    EXPECT_EQ(S(C::PageControl).Position, 1);   // Creature Properties
    EXPECT_EQ(S(C::PageControl2).Position, 1);  // General
    EXPECT_EQ(S(C::PageControl1).Position, 0);  // Appearance
    EXPECT_EQ(S(C::ComboBox1).ItemIndex, -1);
    form->UserSelectPage(C::PageControl, 0);
    form->UserClick(C::OKBtn);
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

class EnablingRules : public SaverOptionsPages, public ::testing::WithParamInterface<EnablingCase> {};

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
    for (C id : {C::Label27, C::BtnSelTextColor, C::ShapeTextColor, C::Label28, C::BtnSelLineColor, C::ShapeLineColor})
        EXPECT_EQ(S(id).Enabled, c.colorRows) << ControlName(id);
    for (C id : {C::LabelBackColor, C::BtnSelBackColor, C::ShapeBackColor}) EXPECT_TRUE(S(id).Enabled);
    for (C id : {C::Label15, C::Spin_VertScrollStep, C::Label9, C::Combo_VertScrollDirUp})
        EXPECT_EQ(S(id).Enabled, c.vertRow) << ControlName(id);
    for (C id : {C::Label2, C::Spin_HorizScrollStep, C::Label10, C::Combo_HorizScrollDirLeft})
        EXPECT_EQ(S(id).Enabled, c.horizRow) << ControlName(id);
    for (C id : {C::Label14, C::Label29, C::Label30, C::Track_saverdelay})
        EXPECT_EQ(S(id).Enabled, c.speedRow) << ControlName(id);
    for (C id : {C::Spin_AutoRecreateStableIterations, C::Label11, C::Check_Evolution})
        EXPECT_EQ(S(id).Enabled, c.restartRow) << ControlName(id);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EnablingRules,
    ::testing::Values(
        //            legend census history activity vert horiz recreate | colour vert horiz speed restart
        EnablingCase{"NothingTicked", false, false, false, false, false, false, false, false, false, false, false, false},
        EnablingCase{"OnlyActivity", false, false, false, true, false, false, true, true, false, false, false, true},
        EnablingCase{"OnlyLegend", true, false, false, false, true, false, false, true, true, false, true, false},
        EnablingCase{"OnlyHorizontal", false, true, false, false, false, true, true, true, false, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaverOptionsPages, TickingOneShowBoxEnablesBothColourRows) {
    settings.SaverOptions.ShowLegend = settings.SaverOptions.ShowCensus = false;
    settings.SaverOptions.ShowHistory = settings.SaverOptions.ShowActivity = false;
    Open();
    ASSERT_FALSE(S(C::BtnSelTextColor).Enabled);
    form->UserSetChecked(C::Check_ShowHistory, true);
    EXPECT_TRUE(S(C::BtnSelTextColor).Enabled);
    EXPECT_TRUE(S(C::ShapeLineColor).Enabled);
    form->UserSetChecked(C::Check_VertScroll, true);
    EXPECT_TRUE(S(C::Spin_VertScrollStep).Enabled);
    EXPECT_TRUE(S(C::Spin_HorizScrollStep).Enabled);  // horizontal is on by default
    form->UserSetChecked(C::Check_AutoRecreate, false);
    EXPECT_FALSE(S(C::Check_Evolution).Enabled);
}

TEST_F(SaverOptionsPages, ScrollSpeedSliderIsTwentyOneMinusTheDelay) {
    Open();
    EXPECT_EQ(S(C::Track_saverdelay).Position, 17);  // default ScrollDelay 4
    struct {
        int position, delay;
    } const ends[] = {{20, 1}, {0, 21}, {17, 4}};
    for (const auto& e : ends) {
        form->UserSetPosition(C::Track_saverdelay, e.position);
        form->OKBtnClick();
        EXPECT_EQ(settings.SaverOptions.ScrollDelay, e.delay) << e.position;
    }
}

TEST_F(SaverOptionsPages, OkStoresEveryOptionIncludingAGreyedEvolutionBox) {
    settings.SaverOptions.Evolution = true;
    Open();
    form->UserSetChecked(C::Check_AutoRecreate, false);
    ASSERT_FALSE(S(C::Check_Evolution).Enabled);
    for (C id : {C::Check_ShowActivity, C::Check_ShowCensus, C::Check_Showlegend, C::Check_ShowHistory})
        form->UserSetChecked(id, false);
    form->UserSetPosition(C::Track_TimerTick, 20);
    form->UserSetSpinText(C::Spin_MaximumNumberOfCreatures, "-7");
    form->UserSetChecked(C::Check_VertScroll, true);
    form->UserSetSpinText(C::Spin_VertScrollStep, "55");
    form->UserSelectItem(C::Combo_VertScrollDirUp, 1);
    form->UserSelectItem(C::Combo_HorizScrollDirLeft, 1);
    form->UserSetSpinText(C::Spin_AutoRecreateStableIterations, "nonsense");
    form->UserClick(C::OKBtn);

    const tSaverOptions& o = settings.SaverOptions;
    EXPECT_EQ(view.closed, 1);
    EXPECT_TRUE(view.accepted);
    EXPECT_TRUE(o.Evolution);
    EXPECT_FALSE(o.AutoRecreate);
    EXPECT_FALSE(o.AnyOverlay);
    EXPECT_EQ(o.TimerTick, 20);
    EXPECT_EQ(o.MaxCreatures, -7);  // no limits
    EXPECT_TRUE(o.VertScroll);
    EXPECT_EQ(o.VertScrollStep, 55);
    EXPECT_TRUE(o.VertScrollDirUp);
    EXPECT_TRUE(o.HorizScrollDirLeft);
    EXPECT_EQ(o.AutoRecreateStableIterations, 0);  // no integer: the lower limit
}

TEST_F(SaverOptionsPages, SpinEditsClampWhenLimitedAndReadTheirLowerLimitForJunk) {
    Open();
    form->UserSetSpinText(C::Spin_VertScrollStep, "500");
    EXPECT_EQ(S(C::Spin_VertScrollStep).SpinValue(), 500);  // typing is free until the edit is left
    form->UserLeaveSpin(C::Spin_VertScrollStep);
    EXPECT_EQ(S(C::Spin_VertScrollStep).Text, "100");
    form->UserSetSpinText(C::Spin_HorizScrollStep, "x");
    EXPECT_EQ(S(C::Spin_HorizScrollStep).SpinValue(), 1);
    form->UserSetSpinText(C::Spin_MaximumNumberOfCreatures, "123456789");
    form->UserLeaveSpin(C::Spin_MaximumNumberOfCreatures);
    EXPECT_EQ(S(C::Spin_MaximumNumberOfCreatures).SpinValue(), 123456789);
}

TEST_F(SaverOptionsPages, CancelKeepsColoursButNotTheDefaultsUndone) {
    Open();
    view.colorAnswers = {clRed, clLime, clBlue};
    form->UserClick(C::BtnSelBackColor);
    form->UserClick(C::BtnSelTextColor);
    form->UserClick(C::BtnSelLineColor);
    EXPECT_EQ(view.colorAsked, (std::vector<TColor>{clBlack, clAqua, clNavy}));
    EXPECT_EQ(S(C::ShapeBackColor).Color, clRed);
    form->UserClick(C::CancelBtn);
    EXPECT_FALSE(view.accepted);
    EXPECT_EQ(settings.SaverOptions.BackgroundColor, clBlack);
    EXPECT_EQ(settings.SaverOptions.TextColor, clAqua);
    EXPECT_EQ(settings.SaverOptions.LineColor, clNavy);

    // A cancelled colour dialog leaves the colour; Defaults then Cancel keeps the defaults.
    settings.SaverOptions.TimerTick = 3;
    Species(2).MinEnergy = 99;
    Open();
    form->UserClick(C::BtnSelBackColor);
    EXPECT_EQ(S(C::ShapeBackColor).Color, clBlack);
    form->UserClick(C::BtnDefaults);
    form->UserClick(C::CancelBtn);
    EXPECT_EQ(settings.SaverOptions.TimerTick, 10);
    EXPECT_EQ(Species(2).MinEnergy, 5);
}

TEST_F(SaverOptionsPages, DefaultsKeepTheShownSpeciesAndThePages) {
    settings.SaverOptions.CreatureSelected = 3;
    settings.SaverOptions.DialogPage = 1;
    settings.SaverOptions.CreaturePage = 1;
    Species(3).DisplayName = "Weed";
    Species(3).StartingCount = 99;
    Species(0).FoodList = "Ant";
    settings.SaverOptions.MaxCreatures = 9;
    Open();
    Pick(8);
    form->UserSetSpinText(C::Spin_StartingCount, "77");  // an edit Defaults throws away
    form->UserClick(C::BtnDefaults);

    const auto& defaults = DefaultCreatureProperties();
    for (int i = 0; i < SpeciesCount; ++i) {
        EXPECT_EQ(Species(i).DisplayName, defaults[static_cast<std::size_t>(i)].DisplayName);
        EXPECT_EQ(Species(i).StartingCount, defaults[static_cast<std::size_t>(i)].StartingCount);
        EXPECT_EQ(Species(i).FoodList, defaults[static_cast<std::size_t>(i)].FoodList);
        EXPECT_EQ(Species(i).Index, i);
    }
    EXPECT_EQ(settings.SaverOptions.CreatureSelected, 8);
    EXPECT_EQ(S(C::ComboBox1).ItemIndex, 8);
    EXPECT_EQ(form->LoadedName(), "Pooh");
    EXPECT_EQ(S(C::Spin_StartingCount).Text, "9");
    EXPECT_EQ(S(C::ComboBox1).Items[3].Text, "Thistle");
    EXPECT_EQ(S(C::Spin_MaximumNumberOfCreatures).Text, "500");
    EXPECT_EQ(S(C::PageControl1).Position, 1);
    form->UserClick(C::OKBtn);
    EXPECT_EQ(Species(8).StartingCount, 9);
}

TEST_F(SaverOptionsPages, RequiredCountsAllStartingCountsFromTheLastTabChange) {
    Open();
    EXPECT_EQ(S(C::Label32).Text, "216");
    form->UserSetSpinText(C::Spin_StartingCount, "111");  // Ogre: 11 -> 111
    EXPECT_EQ(S(C::Label32).Text, "216");
    form->UserSelectPage(C::PageControl1, 2);  // species sub-pages run nothing
    EXPECT_EQ(S(C::Label32).Text, "216");
    form->UserSelectPage(C::PageControl2, 1);
    EXPECT_EQ(S(C::Label32).Text, "316");
    EXPECT_EQ(Species(0).StartingCount, 111);
}

TEST_F(SaverOptionsPages, HostileNumbersGiveAWorkingDialog) {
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
    // Creation already stored the shown species, clamped to the page's limits.
    EXPECT_EQ(S(C::Label32).Text, std::to_string(11LL * INT_MAX + 500));
    EXPECT_EQ(S(C::Track_saverdelay).Position, 20);
    EXPECT_EQ(S(C::Track_TimerTick).Position, 20);
    EXPECT_EQ(S(C::Track_StepSize).Position, 20);
    EXPECT_TRUE(S(C::CheckIsAPlant).Checked);
    form->UserClick(C::OKBtn);
    EXPECT_EQ(Species(0).StepSize, -20);
    EXPECT_EQ(Species(0).MinEnergy, 1);
    EXPECT_EQ(Species(0).MaxEnergy, 1000);
    EXPECT_EQ(Species(0).StartingCount, 500);
}

TEST_F(SaverOptionsPages, HelpAndAboutGoToTheView) {
    Open();
    form->UserClick(C::BtnHelp);
    form->UserClick(C::BtnAbout);
    EXPECT_EQ(view.helpShown, 1);
    EXPECT_EQ(view.aboutShown, 1);
    EXPECT_EQ(view.closed, 0);
}

}  // namespace
}  // namespace tavones
