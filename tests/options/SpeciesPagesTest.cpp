#include "OptionsFixture.h"
#include "gfx/Bitmap.h"
#include "options/NameList.h"
#include "options/PictureChooserView.h"

namespace tavones {
namespace {

using C = ControlId;
using Names = std::vector<std::string>;

class SpeciesPages : public OptionsFixture {};

TEST_F(SpeciesPages, SwitchingTakesTheEditsAndComingBackShowsThem) {
    Open();
    form->UserSetSpinText(C::Spin_Numberchildren, "12");
    form->UserSetText(C::Edit_Description, "Hungry");
    form->UserSetChecked(C::Check_ShowPartner, false);
    Pick(4);
    EXPECT_EQ(Species(0).NumberOfChildren, 12);
    EXPECT_EQ(Species(0).Description, "Hungry");
    EXPECT_FALSE(Species(0).ShowPartner);
    EXPECT_EQ(Species(0).Index, 0);  // the record's own position, not the species switched to
    EXPECT_EQ(Species(0).FoodList, "Ant,ButterFly,Tigger,Eeyore,Piglet,Pooh");
    EXPECT_EQ(S(C::Edit_DisplayName).Text, "Rose");
    Pick(0);
    EXPECT_EQ(S(C::Spin_Numberchildren).Text, "12");
    EXPECT_EQ(S(C::Edit_Description).Text, "Hungry");
    EXPECT_EQ(S(C::Label13).Text, "Ogres");
}

TEST_F(SpeciesPages, StoringKeepsTheRecordsPicture) {
    auto picture = std::make_shared<Bitmap>();
    Species(0).Picture = picture;
    Open();
    Pick(1);
    EXPECT_EQ(Species(0).Picture, picture);
}

TEST_F(SpeciesPages, RenameReachesEveryFoodListAtTheNextSwitch) {
    settings.SaverOptions.CreatureSelected = 1;
    Open();
    form->UserSetText(C::Edit_DisplayName, "Emmet");
    EXPECT_TRUE(S(C::BtnApply).Enabled);
    Pick(0);
    EXPECT_EQ(Species(0).FoodList, "Emmet,ButterFly,Tigger,Eeyore,Piglet,Pooh");
    EXPECT_EQ(Species(5).FoodList, "Rose,Tree,Thistle,Emmet");
    EXPECT_EQ(Species(9).FoodList, "Thistle,Tree,Emmet");
    EXPECT_EQ(Species(11).FoodList, "Bird,Emmet,Butterfly");
    EXPECT_EQ(Texts(C::DstList), (Names{"Emmet", "ButterFly", "Tigger", "Eeyore", "Piglet", "Pooh"}));
    EXPECT_EQ(S(C::ComboBox1).Items[1].Text, "Emmet");
    EXPECT_EQ(S(C::ComboBox1).ItemIndex, 0);
    EXPECT_EQ(form->LoadedName(), "Ogre");
}

TEST_F(SpeciesPages, ApplyRelabelsTheShownListsAtOnceAndOthersAtTheSwitch) {
    Species(1).FoodList = "Thistle,Ant";  // an ant that eats ants
    settings.SaverOptions.CreatureSelected = 1;
    Open();
    form->UserSetText(C::Edit_DisplayName, "Emmet");
    form->UserClick(C::BtnApply);
    EXPECT_FALSE(S(C::BtnApply).Enabled);
    EXPECT_EQ(Texts(C::DstList), (Names{"Thistle", "Emmet"}));
    EXPECT_EQ(S(C::DstList).Items[1].Object, 1);
    EXPECT_EQ(S(C::ComboBox1).Items[1].Text, "Emmet");
    EXPECT_EQ(S(C::ComboBox1).ItemIndex, 1);
    EXPECT_EQ(Species(1).FoodList, "Thistle,Ant");  // stored before the relabelling
    EXPECT_EQ(Species(0).FoodList, "Ant,ButterFly,Tigger,Eeyore,Piglet,Pooh");  // not yet
    EXPECT_EQ(form->LoadedName(), "Ant");
    Pick(0);
    EXPECT_EQ(Species(0).FoodList, "Emmet,ButterFly,Tigger,Eeyore,Piglet,Pooh");
    EXPECT_EQ(Species(1).FoodList, "Thistle,Emmet");
}

TEST_F(SpeciesPages, ApplyRelabelsTheAvailableFoodsEntryWhenNotEaten) {
    settings.SaverOptions.CreatureSelected = 6;  // Tree: a plant, every species available
    Open();
    form->UserSetText(C::Edit_DisplayName, "Oak");
    form->UserClick(C::BtnApply);
    EXPECT_EQ(S(C::SrcList).Items[6].Text, "Oak");
    EXPECT_EQ(S(C::SrcList).Items[6].Object, 6);
}

TEST_F(SpeciesPages, OkAndCancelCarryAStoredRenameIntoTheOtherFoodLists) {
    settings.SaverOptions.CreatureSelected = 1;
    Open();
    form->UserSetText(C::Edit_DisplayName, "Emmet");
    form->UserClick(C::OKBtn);
    EXPECT_EQ(Species(9).FoodList, "Thistle,Tree,Emmet");

    RestoreDefaults(settings);
    settings.SaverOptions.CreatureSelected = 1;
    Open();
    form->UserSetText(C::Edit_DisplayName, "Emmet");
    form->UserClick(C::BtnApply);
    form->UserClick(C::CancelBtn);
    EXPECT_EQ(Species(9).FoodList, "Thistle,Tree,Emmet");
}

TEST_F(SpeciesPages, EatListMatchesIgnoringCaseButEatenByDoesNot) {
    settings.SaverOptions.CreatureSelected = 11;  // Bluebird eats "Butterfly"
    Open();
    EXPECT_EQ(Texts(C::DstList), (Names{"Bird", "Ant", "Butterfly"}));
    EXPECT_EQ(S(C::DstList).Items[2].Object, 5);
    EXPECT_EQ(form->ItemPicture(S(C::DstList).Items[2]), 5);
    EXPECT_EQ(IndexOf(C::SrcList, "ButterFly"), -1);
    Pick(5);
    EXPECT_EQ(Texts(C::EatenByList), (Names{"Ogre", "Bird", "Tigger"}));
}

TEST_F(SpeciesPages, FoodNamesMatchingNoSpeciesAreDropped) {
    Species(2).FoodList = "Rose,,Dragon,Tree,";
    settings.SaverOptions.CreatureSelected = 2;
    Open();
    EXPECT_EQ(Texts(C::DstList), (Names{"Rose", "Tree"}));
    Pick(0);
    EXPECT_EQ(Species(2).FoodList, "Rose,Tree");
}

TEST_F(SpeciesPages, PlantBoxEmptiesTheDietAndStoresANegativeStep) {
    settings.SaverOptions.CreatureSelected = 2;  // Bird
    Open();
    ASSERT_TRUE(S(C::Panel1).Visible);
    ASSERT_FALSE(S(C::Label23).Visible);
    form->UserSetChecked(C::CheckIsAPlant, true);
    EXPECT_TRUE(S(C::DstList).Items.empty());
    EXPECT_EQ(S(C::SrcList).Items.size(), 12u);
    EXPECT_FALSE(S(C::Panel1).Visible);
    EXPECT_TRUE(S(C::Label23).Visible);
    Pick(0);
    EXPECT_EQ(Species(2).StepSize, -3);
    EXPECT_EQ(Species(2).FoodList, "");
    Pick(2);
    EXPECT_TRUE(S(C::CheckIsAPlant).Checked);
    form->UserSetChecked(C::CheckIsAPlant, false);
    EXPECT_TRUE(S(C::Panel1).Visible);
    EXPECT_EQ(S(C::SrcList).Items.size(), 12u);  // unticking changes no list
}

struct StepCase {
    int stepSize;
    int slider;
    const char* spin;
    bool plant;
    int stored;
};

class MetabolismShown : public SpeciesPages, public ::testing::WithParamInterface<StepCase> {};

TEST_P(MetabolismShown, SliderSpinPlantBoxAndTheValueStored) {
    const StepCase& c = GetParam();
    Species(4).StepSize = c.stepSize;
    Open();
    Pick(4);
    EXPECT_EQ(S(C::Track_StepSize).Position, c.slider);
    EXPECT_EQ(S(C::Spin_StepSize).Text, c.spin);
    EXPECT_EQ(S(C::CheckIsAPlant).Checked, c.plant);
    Pick(0);
    EXPECT_EQ(Species(4).StepSize, c.stored);
}

INSTANTIATE_TEST_SUITE_P(Table, MetabolismShown,
                         ::testing::Values(StepCase{-11, 11, "11", true, -11}, StepCase{0, 0, "1", false, 0},
                                           StepCase{3, 3, "3", false, 3}, StepCase{25, 20, "20", false, 20},
                                           StepCase{-40, 20, "20", true, -20}));

TEST_F(SpeciesPages, MetabolismSpinMovesItsSliderWhichIsWhatIsStored) {
    Open();
    form->UserSetSpinText(C::Spin_StepSize, "7");
    EXPECT_EQ(S(C::Track_StepSize).Position, 7);
    form->UserSetPosition(C::Track_StepSize, 0);
    EXPECT_EQ(S(C::Spin_StepSize).Text, "1");
    Pick(1);
    EXPECT_EQ(Species(0).StepSize, 0);
}

TEST_F(SpeciesPages, OnlyATypedMinimumRaisesBirthEnergy) {
    Open();  // Ogre: min 30, birth 70
    form->UserSetPosition(C::Track_Minenergy, 200);
    EXPECT_EQ(S(C::Spin_Minenergy).Text, "200");
    EXPECT_EQ(S(C::Spin_Energy).Text, "70");
    EXPECT_FALSE(form->Updating());

    form->UserSetSpinText(C::Spin_Minenergy, "150");
    EXPECT_EQ(S(C::Spin_Energy).Text, "150");
    EXPECT_EQ(S(C::Spin_Energy).Min, 150);
    EXPECT_EQ(S(C::Track_Minenergy).Position, 150);

    form->UserSetSpinText(C::Spin_Energy, "120");
    form->UserLeaveSpin(C::Spin_Energy);
    EXPECT_EQ(S(C::Spin_Energy).Text, "150");  // the lower limit holds

    // It stays in force for the next species shown.
    Pick(1);  // Ant: birth 4
    EXPECT_EQ(Species(0).BirthEnergy, 150);
    EXPECT_EQ(S(C::Spin_Energy).Text, "150");
    EXPECT_EQ(S(C::Spin_Minenergy).Text, "2");
}

TEST_F(SpeciesPages, MaximumEnergyFollowsItsSliderBothWays) {
    Open();
    form->UserSetSpinText(C::Spin_Maxenergy, "333");
    EXPECT_EQ(S(C::Track_Maxenergy).Position, 333);
    form->UserSetPosition(C::Track_Maxenergy, 900);
    EXPECT_EQ(S(C::Spin_Maxenergy).Text, "900");
    EXPECT_EQ(S(C::Spin_Minenergy).Text, "30");  // no coupling between min and max
    Species(3).MaxEnergy = 1;
    Pick(3);
    EXPECT_EQ(S(C::Track_Maxenergy).Position, 2);
    EXPECT_EQ(S(C::Spin_Maxenergy).Text, "2");
}

TEST_F(SpeciesPages, MovingSelectedFoodsAppendsThemInReverse) {
    Species(6).StepSize = 2;  // Tree becomes an animal with an empty diet
    settings.SaverOptions.CreatureSelected = 6;
    Open();
    ASSERT_FALSE(S(C::ExcludeBtn).Enabled);
    const int a = IndexOf(C::SrcList, "Ant"), b = IndexOf(C::SrcList, "Bird"), c = IndexOf(C::SrcList, "Rose");
    form->UserSetSelection(C::SrcList, {a, b, c});
    form->UserClick(C::IncludeBtn);
    EXPECT_EQ(Texts(C::DstList), (Names{"Rose", "Bird", "Ant"}));
    EXPECT_EQ(S(C::DstList).Items[0].Object, 4);
    EXPECT_TRUE(S(C::ExcludeBtn).Enabled);
    EXPECT_EQ(view.focused.back(), C::SrcList);
    // The entry now at the first moved position is selected, and only it.
    EXPECT_EQ(form->FirstSelected(C::SrcList), a);
    EXPECT_EQ(S(C::SrcList).Items[static_cast<std::size_t>(a)].Text, "Thistle");
    Pick(0);
    EXPECT_EQ(Species(6).FoodList, "Rose,Bird,Ant");
}

TEST_F(SpeciesPages, MovingAllAndSelectionAfterTheLastEntry) {
    settings.SaverOptions.CreatureSelected = 2;  // Bird: Rose, Tree, ButterFly
    Open();
    form->UserSetSelection(C::DstList, {2});
    form->UserClick(C::ExcludeBtn);
    EXPECT_EQ(Texts(C::DstList), (Names{"Rose", "Tree"}));
    EXPECT_EQ(form->FirstSelected(C::DstList), 1);  // beyond the end: the last entry
    form->UserClick(C::ExcAllBtn);
    EXPECT_TRUE(S(C::DstList).Items.empty());
    EXPECT_EQ(S(C::SrcList).Items.size(), 12u);
    EXPECT_FALSE(S(C::ExcludeBtn).Enabled);
    EXPECT_FALSE(S(C::ExcAllBtn).Enabled);
    form->UserClick(C::ExcludeBtn);  // disabled: nothing happens
    form->UserClick(C::IncAllBtn);
    EXPECT_EQ(S(C::DstList).Items.size(), 12u);
    EXPECT_FALSE(S(C::IncludeBtn).Enabled);
    EXPECT_EQ(form->FirstSelected(C::SrcList), -1);
    form->UserSetSelection(C::DstList, {});
    form->UserClick(C::ExcludeBtn);  // nothing selected: nothing moves
    EXPECT_EQ(S(C::DstList).Items.size(), 12u);
}

TEST_F(SpeciesPages, ShowBoxesEnablePropagateWhichCopiesThemToAllSpecies) {
    Open();
    EXPECT_FALSE(S(C::BtnPropagate).Enabled);
    form->UserSetChecked(C::Check_ShowEnergy, false);
    EXPECT_TRUE(S(C::BtnPropagate).Enabled);
    form->UserClick(C::BtnPropagate);
    EXPECT_TRUE(S(C::BtnPropagate).Enabled);
    for (int i = 0; i < SpeciesCount; ++i) {
        EXPECT_FALSE(Species(i).ShowEnergy);
        EXPECT_TRUE(Species(i).ShowSex);
    }
    Pick(3);
    EXPECT_FALSE(S(C::BtnPropagate).Enabled);
}

TEST_F(SpeciesPages, HistoryColourIsPickedAsANameAndStoredAtTheNextStore) {
    Open();
    view.colorAnswers = {clLime, 0x123456};
    form->UserClick(C::BtnSelHistcolor);
    EXPECT_EQ(view.colorAsked.back(), clRed);
    EXPECT_EQ(S(C::Edit_HistColor).Text, "clLime");
    EXPECT_EQ(S(C::Shape1).Color, clLime);
    EXPECT_EQ(Species(0).HistoryColor, clRed);
    form->UserClick(C::BtnSelHistcolor);
    EXPECT_EQ(S(C::Edit_HistColor).Text, "$00123456");
    Pick(1);
    EXPECT_EQ(Species(0).HistoryColorName, "$00123456");
    EXPECT_EQ(Species(0).HistoryColor, 0x123456u);

    // A text naming no colour opens the dialog on the colour it shows.
    Species(2).HistoryColorName = "mauve";
    Species(2).HistoryColor = clAqua;
    Pick(2);
    form->UserClick(C::BtnSelHistcolor);  // cancelled
    EXPECT_EQ(view.colorAsked.back(), clAqua);
    EXPECT_EQ(S(C::Edit_HistColor).Text, "clAqua");
}

TEST_F(SpeciesPages, AcceptedPictureGoesIntoTheTableAtOnce) {
    settings.SaverOptions.CreatureSelected = 10;
    Open();
    view.changed.clear();
    view.chooser = [](PictureChooser&) { return false; };
    form->UserClick(C::BtnSelImage);
    EXPECT_EQ(Species(10).BitmapIndex, 51);
    view.chooser = [](PictureChooser& chooser) {
        EXPECT_EQ(chooser.PictureChoice(), 51);
        struct : PictureChooserView {
            void Beep() override {}
            void Repaint() override {}
        } window;
        chooser.PictureMouseUp(PictureChooser::LeftMargin + 47 * 4 + 16, PictureChooser::TopMargin + 34 * 4 + 16,
                                PictureChooser::ClientWidth, window);  // row 4, column 4: picture 44
        return true;
    };
    form->UserClick(C::BtnSelImage);
    EXPECT_EQ(Species(10).BitmapIndex, 44);
    EXPECT_EQ(S(C::Image1).Picture, 44);
    EXPECT_EQ(S(C::Spin_BitmapIndex).Text, "44");
    EXPECT_EQ(form->ItemPicture(S(C::ComboBox1).Items[10]), 44);
    EXPECT_NE(std::find(view.changed.begin(), view.changed.end(), C::ComboBox1), view.changed.end());
}

TEST_F(SpeciesPages, TwelveSpeciesAndDuplicateNamesAreAllowed) {
    Open();
    EXPECT_EQ(S(C::ComboBox1).Items.size(), 12u);
    Pick(2);
    form->UserSetText(C::Edit_DisplayName, "Ogre");
    Pick(3);
    EXPECT_EQ(Species(2).DisplayName, "Ogre");
    EXPECT_EQ(Species(0).DisplayName, "Ogre");
}

struct SplitCase {
    const char* text;
    Names names;
    const char* joined;
};

TEST(NameList, SplitAndJoin) {
    const SplitCase cases[] = {
        {"", {}, ""},
        {"A", {"A"}, "A"},
        {"A,B,C", {"A", "B", "C"}, "A,B,C"},
        {"A,B,", {"A", "B"}, "A,B"},
        {"A,,B", {"A", "", "B"}, "A,B"},
        {",A", {"", "A"}, "A"},
        {",", {""}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitNames(c.text, ','), c.names) << c.text;
        EXPECT_EQ(JoinNames(',', c.names), c.joined) << c.text;
    }
    // An empty entry in the last position leaves its predecessor's separator.
    EXPECT_EQ(JoinNames(',', {"A", "B", ""}), "A,B,");
    EXPECT_TRUE(SameNameIgnoringCase("ButterFly", "butterfly"));
    EXPECT_FALSE(SameNameIgnoringCase("Ant", "Ants"));
}

}  // namespace
}  // namespace tavones
