#include "OptionsFixture.h"
#include "gfx/Bitmap.h"
#include "options/NameList.h"
#include "options/PictureChooserView.h"

namespace tavones {
namespace {

using C = ControlId;
using Names = std::vector<std::string>;

class SpeciesPagesTest : public OptionsFixture {};

TEST_F(SpeciesPagesTest, SwitchingTakesTheEditsAndComingBackShowsThem) {
    Open();
    form->UserSetSpinText(C::ChildrenSpin, "12");
    form->UserSetText(C::DescriptionEdit, "Hungry");
    form->UserSetChecked(C::SpeciesShowPartnerBox, false);
    Pick(4);
    EXPECT_EQ(Species(0).NumberOfChildren, 12);
    EXPECT_EQ(Species(0).Description, "Hungry");
    EXPECT_FALSE(Species(0).ShowPartner);
    EXPECT_EQ(Species(0).Index, 0);  // the record's own position, not the species switched to
    EXPECT_EQ(Species(0).FoodList, "Ant,ButterFly,Tigger,Eeyore,Piglet,Pooh");
    EXPECT_EQ(S(C::DisplayNameEdit).Text, "Rose");
    Pick(0);
    EXPECT_EQ(S(C::ChildrenSpin).Text, "12");
    EXPECT_EQ(S(C::DescriptionEdit).Text, "Hungry");
    EXPECT_EQ(S(C::PluralNameLabel).Text, "Ogres");
}

TEST_F(SpeciesPagesTest, StoringKeepsTheRecordsPicture) {
    auto picture = std::make_shared<Bitmap>();
    Species(0).Picture = picture;
    Open();
    Pick(1);
    EXPECT_EQ(Species(0).Picture, picture);
}

TEST_F(SpeciesPagesTest, RenameReachesEveryFoodListAtTheNextSwitch) {
    settings.SaverOptions.CreatureSelected = 1;
    Open();
    form->UserSetText(C::DisplayNameEdit, "Emmet");
    EXPECT_TRUE(S(C::ApplyNameButton).Enabled);
    Pick(0);
    EXPECT_EQ(Species(0).FoodList, "Emmet,ButterFly,Tigger,Eeyore,Piglet,Pooh");
    EXPECT_EQ(Species(5).FoodList, "Rose,Tree,Thistle,Emmet");
    EXPECT_EQ(Species(9).FoodList, "Thistle,Tree,Emmet");
    EXPECT_EQ(Species(11).FoodList, "Bird,Emmet,Butterfly");
    EXPECT_EQ(Texts(C::EatList), (Names{"Emmet", "ButterFly", "Tigger", "Eeyore", "Piglet", "Pooh"}));
    EXPECT_EQ(S(C::SpeciesSelector).Items[1].Text, "Emmet");
    EXPECT_EQ(S(C::SpeciesSelector).ItemIndex, 0);
    EXPECT_EQ(form->LoadedName(), "Ogre");
}

// Two renames in a row, one name containing the other: each rename takes
// only the entries that are its old name, whole.
TEST_F(SpeciesPagesTest, RenamesReplaceWholeEntriesNeverPartsOfOtherNames) {
    settings.SaverOptions.CreatureSelected = 5;  // ButterFly
    Open();
    form->UserSetText(C::DisplayNameEdit, "Antler");
    Pick(1);  // Ant
    form->UserSetText(C::DisplayNameEdit, "Bee");
    Pick(0);
    EXPECT_EQ(Species(7).FoodList, "Thistle,Antler,Tree,Rose");  // Tigger
    EXPECT_EQ(Species(2).FoodList, "Rose,Tree,Antler");          // Bird
    EXPECT_EQ(Species(5).FoodList, "Rose,Tree,Thistle,Bee");
    EXPECT_EQ(Species(0).FoodList, "Bee,Antler,Tigger,Eeyore,Piglet,Pooh");

    // A swap of two names through a third: each list follows its species.
    Pick(1);  // Bee, once Ant
    form->UserSetText(C::DisplayNameEdit, "Swap");
    Pick(5);  // Antler, once ButterFly
    form->UserSetText(C::DisplayNameEdit, "Bee");
    Pick(1);
    form->UserSetText(C::DisplayNameEdit, "Antler");
    Pick(0);
    EXPECT_EQ(Species(0).FoodList, "Antler,Bee,Tigger,Eeyore,Piglet,Pooh");
    EXPECT_EQ(Species(7).FoodList, "Thistle,Bee,Tree,Rose");
    EXPECT_EQ(Species(5).FoodList, "Rose,Tree,Thistle,Antler");
}

TEST(NameList, ReplaceNameInListTakesWholeEntriesAtEveryPosition) {
    const struct {
        const char* list;
        const char* expected;
    } cases[] = {
        {"Ant", "Bee"},
        {"Ant,Antler,Pant", "Bee,Antler,Pant"},
        {"Antler,Ant,Pant", "Antler,Bee,Pant"},
        {"Pant,Antler,Ant", "Pant,Antler,Bee"},
        {"Ant,Ant", "Bee,Bee"},
        {"ant,Ants,Ant ", "ant,Ants,Ant "},  // letter case and blanks count
        {"Ant,,Ant,", "Bee,,Bee,"},          // empty entries stay as they were
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ReplaceNameInList(c.list, ',', "Ant", "Bee"), c.expected) << c.list;
}

TEST_F(SpeciesPagesTest, ApplyRelabelsTheShownListsAtOnceAndOthersAtTheSwitch) {
    Species(1).FoodList = "Thistle,Ant";  // an ant that eats ants
    settings.SaverOptions.CreatureSelected = 1;
    Open();
    form->UserSetText(C::DisplayNameEdit, "Emmet");
    form->UserClick(C::ApplyNameButton);
    EXPECT_FALSE(S(C::ApplyNameButton).Enabled);
    // The keyboard is not left on the button that greyed itself.
    ASSERT_FALSE(view.focused.empty());
    EXPECT_EQ(view.focused.back(), C::DisplayNameEdit);
    EXPECT_EQ(Texts(C::EatList), (Names{"Thistle", "Emmet"}));
    EXPECT_EQ(S(C::EatList).Items[1].Object, 1);
    EXPECT_EQ(S(C::SpeciesSelector).Items[1].Text, "Emmet");
    EXPECT_EQ(S(C::SpeciesSelector).ItemIndex, 1);
    EXPECT_EQ(Species(1).FoodList, "Thistle,Ant");                              // stored before the relabelling
    EXPECT_EQ(Species(0).FoodList, "Ant,ButterFly,Tigger,Eeyore,Piglet,Pooh");  // not yet
    EXPECT_EQ(form->LoadedName(), "Ant");
    Pick(0);
    EXPECT_EQ(Species(0).FoodList, "Emmet,ButterFly,Tigger,Eeyore,Piglet,Pooh");
    EXPECT_EQ(Species(1).FoodList, "Thistle,Emmet");
}

TEST_F(SpeciesPagesTest, ApplyRelabelsTheAvailableFoodsEntryWhenNotEaten) {
    settings.SaverOptions.CreatureSelected = 6;  // Tree: a plant, every species available
    Open();
    form->UserSetText(C::DisplayNameEdit, "Oak");
    form->UserClick(C::ApplyNameButton);
    EXPECT_EQ(S(C::AvailableFoodsList).Items[6].Text, "Oak");
    EXPECT_EQ(S(C::AvailableFoodsList).Items[6].Object, 6);
}

TEST_F(SpeciesPagesTest, OkAndCancelCarryAStoredRenameIntoTheOtherFoodLists) {
    settings.SaverOptions.CreatureSelected = 1;
    Open();
    form->UserSetText(C::DisplayNameEdit, "Emmet");
    form->UserClick(C::OkButton);
    EXPECT_EQ(Species(9).FoodList, "Thistle,Tree,Emmet");

    RestoreDefaults(settings);
    settings.SaverOptions.CreatureSelected = 1;
    Open();
    form->UserSetText(C::DisplayNameEdit, "Emmet");
    form->UserClick(C::ApplyNameButton);
    form->UserClick(C::CancelButton);
    EXPECT_EQ(Species(9).FoodList, "Thistle,Tree,Emmet");
}

TEST_F(SpeciesPagesTest, EatListMatchesIgnoringCaseButEatenByDoesNot) {
    settings.SaverOptions.CreatureSelected = 11;  // Bluebird eats "Butterfly"
    Open();
    EXPECT_EQ(Texts(C::EatList), (Names{"Bird", "Ant", "Butterfly"}));
    EXPECT_EQ(S(C::EatList).Items[2].Object, 5);
    EXPECT_EQ(form->ItemPicture(S(C::EatList).Items[2]), 5);
    EXPECT_EQ(IndexOf(C::AvailableFoodsList, "ButterFly"), -1);
    Pick(5);
    EXPECT_EQ(Texts(C::EatenByList), (Names{"Ogre", "Bird", "Tigger"}));
}

TEST_F(SpeciesPagesTest, FoodNamesMatchingNoSpeciesAreDropped) {
    Species(2).FoodList = "Rose,,Dragon,Tree,";
    settings.SaverOptions.CreatureSelected = 2;
    Open();
    EXPECT_EQ(Texts(C::EatList), (Names{"Rose", "Tree"}));
    Pick(0);
    EXPECT_EQ(Species(2).FoodList, "Rose,Tree");
}

TEST_F(SpeciesPagesTest, PlantBoxEmptiesTheDietAndStoresANegativeStep) {
    settings.SaverOptions.CreatureSelected = 2;  // Bird
    Open();
    ASSERT_TRUE(S(C::DietPanel).Visible);
    ASSERT_FALSE(S(C::PlantNoteLabel).Visible);
    form->UserSetChecked(C::PlantBox, true);
    EXPECT_TRUE(S(C::EatList).Items.empty());
    EXPECT_EQ(S(C::AvailableFoodsList).Items.size(), 12u);
    EXPECT_FALSE(S(C::DietPanel).Visible);
    EXPECT_TRUE(S(C::PlantNoteLabel).Visible);
    Pick(0);
    EXPECT_EQ(Species(2).StepSize, -3);
    EXPECT_EQ(Species(2).FoodList, "");
    Pick(2);
    EXPECT_TRUE(S(C::PlantBox).Checked);
    form->UserSetChecked(C::PlantBox, false);
    EXPECT_TRUE(S(C::DietPanel).Visible);
    EXPECT_EQ(S(C::AvailableFoodsList).Items.size(), 12u);  // a plant when shown: nothing to give back
}

TEST_F(SpeciesPagesTest, PlantTickedAndUntickedAgainLosesNothing) {
    settings.SaverOptions.CreatureSelected = 2;  // Bird
    Open();
    const Names eaten = Texts(C::EatList);
    ASSERT_FALSE(eaten.empty());
    form->UserSetChecked(C::PlantBox, true);
    form->UserSetChecked(C::PlantBox, false);
    EXPECT_EQ(Texts(C::EatList), eaten);
    Pick(0);
    EXPECT_EQ(Species(2).FoodList, "Rose,Tree,ButterFly");
    EXPECT_EQ(Species(2).StepSize, 3);
}

struct StepCase {
    int stepSize;
    int slider;
    const char* spin;
    bool plant;
    int stored;
};

class MetabolismShown : public SpeciesPagesTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(MetabolismShown, SliderSpinPlantBoxAndTheValueStored) {
    const StepCase& c = GetParam();
    Species(4).StepSize = c.stepSize;
    Open();
    Pick(4);
    EXPECT_EQ(S(C::MetabolismSlider).Position, c.slider);
    EXPECT_EQ(S(C::MetabolismSpin).Text, c.spin);
    EXPECT_EQ(S(C::PlantBox).Checked, c.plant);
    Pick(0);
    EXPECT_EQ(Species(4).StepSize, c.stored);
}

INSTANTIATE_TEST_SUITE_P(Table, MetabolismShown,
                         ::testing::Values(StepCase{-11, 11, "11", true, -11}, StepCase{0, 0, "1", false, 0},
                                           StepCase{3, 3, "3", false, 3},
                                           // beyond the slider: shown at its end, kept as it was
                                           StepCase{25, 20, "20", false, 25}, StepCase{-40, 20, "20", true, -40}));

TEST_F(SpeciesPagesTest, MetabolismSpinMovesItsSliderWhichIsWhatIsStored) {
    Open();
    form->UserSetSpinText(C::MetabolismSpin, "7");
    EXPECT_EQ(S(C::MetabolismSlider).Position, 7);
    form->UserSetPosition(C::MetabolismSlider, 0);
    EXPECT_EQ(S(C::MetabolismSpin).Text, "1");
    Pick(1);
    EXPECT_EQ(Species(0).StepSize, 0);
}

TEST_F(SpeciesPagesTest, OnlyATypedMinimumRaisesBirthEnergy) {
    Open();  // Ogre: min 30, birth 70
    form->UserSetPosition(C::MinEnergySlider, 200);
    EXPECT_EQ(S(C::MinEnergySpin).Text, "200");
    EXPECT_EQ(S(C::BirthEnergySpin).Text, "70");
    EXPECT_FALSE(form->Updating());

    form->UserSetSpinText(C::MinEnergySpin, "150");
    EXPECT_EQ(S(C::BirthEnergySpin).Text, "150");
    EXPECT_EQ(S(C::BirthEnergySpin).Min, 150);
    EXPECT_EQ(S(C::MinEnergySlider).Position, 150);

    form->UserSetSpinText(C::BirthEnergySpin, "120");
    form->UserLeaveSpin(C::BirthEnergySpin);
    EXPECT_EQ(S(C::BirthEnergySpin).Text, "150");  // the lower limit holds
}

TEST_F(SpeciesPagesTest, ATypedMinimumLimitsOnlyTheSpeciesBeingEdited) {
    Open();
    form->UserSetSpinText(C::MinEnergySpin, "300");  // Ogre: birth 70 -> 300
    Pick(2);                                         // Bird: min 5, birth 15
    EXPECT_EQ(Species(0).BirthEnergy, 300);
    EXPECT_EQ(S(C::BirthEnergySpin).Text, "15");
    EXPECT_EQ(S(C::BirthEnergySpin).Min, 1);
    Pick(1);  // Ant: birth 4
    EXPECT_EQ(S(C::BirthEnergySpin).Text, "4");
    EXPECT_EQ(Species(2).BirthEnergy, 15);
    EXPECT_EQ(Species(2).MinEnergy, 5);

    // Defaults show the restored value, not one raised to a typed minimum.
    form->UserSetSpinText(C::MinEnergySpin, "300");
    form->UserClick(C::DefaultsButton);
    EXPECT_EQ(S(C::BirthEnergySpin).Text, "4");
    form->UserClick(C::OkButton);
    EXPECT_EQ(Species(1).BirthEnergy, 4);
}

TEST_F(SpeciesPagesTest, MaximumEnergyFollowsItsSliderBothWays) {
    Open();
    form->UserSetSpinText(C::MaxEnergySpin, "333");
    EXPECT_EQ(S(C::MaxEnergySlider).Position, 333);
    form->UserSetPosition(C::MaxEnergySlider, 900);
    EXPECT_EQ(S(C::MaxEnergySpin).Text, "900");
    EXPECT_EQ(S(C::MinEnergySpin).Text, "30");  // no coupling between min and max
    Species(3).MaxEnergy = 1;
    Pick(3);
    EXPECT_EQ(S(C::MaxEnergySlider).Position, 2);
    EXPECT_EQ(S(C::MaxEnergySpin).Text, "2");
}

TEST_F(SpeciesPagesTest, MovingSelectedFoodsAppendsThemInReverse) {
    Species(6).StepSize = 2;  // Tree becomes an animal with an empty diet
    settings.SaverOptions.CreatureSelected = 6;
    Open();
    ASSERT_FALSE(S(C::ExcludeButton).Enabled);
    const int a = IndexOf(C::AvailableFoodsList, "Ant"), b = IndexOf(C::AvailableFoodsList, "Bird"),
              c = IndexOf(C::AvailableFoodsList, "Rose");
    form->UserSetSelection(C::AvailableFoodsList, {a, b, c});
    form->UserClick(C::IncludeButton);
    EXPECT_EQ(Texts(C::EatList), (Names{"Rose", "Bird", "Ant"}));
    EXPECT_EQ(S(C::EatList).Items[0].Object, 4);
    EXPECT_TRUE(S(C::ExcludeButton).Enabled);
    EXPECT_EQ(view.focused.back(), C::AvailableFoodsList);
    // The entry now at the first moved position is selected, and only it.
    EXPECT_EQ(FirstSelected(C::AvailableFoodsList), a);
    EXPECT_EQ(S(C::AvailableFoodsList).Items[static_cast<std::size_t>(a)].Text, "Thistle");
    Pick(0);
    EXPECT_EQ(Species(6).FoodList, "Rose,Bird,Ant");
}

TEST_F(SpeciesPagesTest, MovingAllAndSelectionAfterTheLastEntry) {
    settings.SaverOptions.CreatureSelected = 2;  // Bird: Rose, Tree, ButterFly
    Open();
    form->UserSetSelection(C::EatList, {2});
    form->UserClick(C::ExcludeButton);
    EXPECT_EQ(Texts(C::EatList), (Names{"Rose", "Tree"}));
    EXPECT_EQ(FirstSelected(C::EatList), 1);  // beyond the end: the last entry
    form->UserClick(C::ExcludeAllButton);
    EXPECT_TRUE(S(C::EatList).Items.empty());
    EXPECT_EQ(S(C::AvailableFoodsList).Items.size(), 12u);
    EXPECT_FALSE(S(C::ExcludeButton).Enabled);
    EXPECT_FALSE(S(C::ExcludeAllButton).Enabled);
    form->UserClick(C::ExcludeButton);  // disabled: nothing happens
    form->UserClick(C::IncludeAllButton);
    EXPECT_EQ(S(C::EatList).Items.size(), 12u);
    EXPECT_FALSE(S(C::IncludeButton).Enabled);
    EXPECT_EQ(FirstSelected(C::AvailableFoodsList), -1);
    form->UserSetSelection(C::EatList, {});
    form->UserClick(C::ExcludeButton);  // nothing selected: nothing moves
    EXPECT_EQ(S(C::EatList).Items.size(), 12u);
}

TEST_F(SpeciesPagesTest, DefaultsAfterARenameShowAndSaveTheCataloguesDietWhole) {
    settings.SaverOptions.CreatureSelected = 1;
    Open();
    form->UserSetText(C::DisplayNameEdit, "Formica");
    form->UserClick(C::ApplyNameButton);
    Pick(9);  // Eeyore eats Thistle, Tree and the ant
    EXPECT_EQ(Texts(C::EatList), (Names{"Thistle", "Tree", "Formica"}));
    form->UserClick(C::DefaultsButton);
    EXPECT_EQ(Texts(C::EatList), (Names{"Thistle", "Tree", "Ant"}));
    EXPECT_EQ(S(C::EatList).Items[2].Object, 1);
    EXPECT_EQ(S(C::SpeciesSelector).Items[1].Text, "Ant");
    EXPECT_EQ(S(C::SpeciesSelector).ItemIndex, 9);
    form->UserClick(C::OkButton);
    EXPECT_EQ(Species(9).FoodList, "Thistle,Tree,Ant");
    EXPECT_EQ(Species(1).DisplayName, "Ant");
}

TEST_F(SpeciesPagesTest, ANameThatIsEmptyOrHoldsACommaIsNotTaken) {
    const struct {
        const char* name;
        C action;  // what takes the shown species' edits
    } cases[] = {{"", C::SpeciesSelector},
                 {"Red,Ant", C::SpeciesSelector},
                 {",", C::ApplyNameButton},
                 {"", C::OkButton},
                 {"Ant,", C::DialogTabs}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.name + "\" by " + std::string(FormName(c.action)));
        RestoreDefaults(settings);
        settings.SaverOptions.CreatureSelected = 1;
        Open();
        view.notices.clear();
        form->UserSetText(C::DisplayNameEdit, c.name);
        if (c.action == C::SpeciesSelector)
            Pick(0);
        else if (c.action == C::DialogTabs)
            form->UserSelectPage(C::DialogTabs, 1 - S(C::DialogTabs).Position);
        else
            form->UserClick(c.action);
        EXPECT_EQ(Species(1).DisplayName, "Ant");
        EXPECT_EQ(Species(0).FoodList, "Ant,ButterFly,Tigger,Eeyore,Piglet,Pooh");
        EXPECT_EQ(Species(9).FoodList, "Thistle,Tree,Ant");
        EXPECT_EQ(S(C::SpeciesSelector).Items[1].Text, "Ant");
        ASSERT_EQ(view.notices.size(), 1u);
        EXPECT_NE(view.notices[0].find("\"Ant\""), std::string::npos) << view.notices[0];
        if (c.action == C::SpeciesSelector) continue;
        EXPECT_EQ(S(C::DisplayNameEdit).Text, "Ant");
        EXPECT_FALSE(S(C::ApplyNameButton).Enabled);
    }
}

TEST_F(SpeciesPagesTest, ARejectedNameKeepsTheLastNameTakenAndAFilesNameStands) {
    Species(3).DisplayName = "Weed,Thistle";  // as a file may hold it
    settings.SaverOptions.CreatureSelected = 1;
    Open();
    form->UserSetText(C::DisplayNameEdit, "Formica");
    form->UserClick(C::ApplyNameButton);
    form->UserSetText(C::DisplayNameEdit, "");
    Pick(3);
    EXPECT_EQ(Species(1).DisplayName, "Formica");
    EXPECT_EQ(Species(9).FoodList, "Thistle,Tree,Formica");
    EXPECT_EQ(view.notices.size(), 1u);
    Pick(0);
    EXPECT_EQ(Species(3).DisplayName, "Weed,Thistle");
    EXPECT_EQ(view.notices.size(), 1u);
}

TEST_F(SpeciesPagesTest, CopyShowWritesNothingWhileNoSpeciesIsShown) {
    settings.SaverOptions.CreatureSelected = 12;
    const auto before = settings.CreatureProperties;
    Open();
    form->UserSetChecked(C::SpeciesShowSexBox, true);
    ASSERT_TRUE(S(C::CopyShowToAllButton).Enabled);
    form->UserClick(C::CopyShowToAllButton);
    form->UserClick(C::OkButton);
    for (std::size_t i = 0; i < before.size(); ++i) {
        const tCreatureProperties& s = settings.CreatureProperties[i];
        EXPECT_EQ(
            std::vector<bool>({s.ShowSex, s.ShowEnergy, s.ShowActivity, s.ShowPartner}),
            std::vector<bool>({before[i].ShowSex, before[i].ShowEnergy, before[i].ShowActivity, before[i].ShowPartner}))
            << i;
    }
}

TEST_F(SpeciesPagesTest, ShowBoxesEnablePropagateWhichCopiesThemToAllSpecies) {
    Open();
    EXPECT_FALSE(S(C::CopyShowToAllButton).Enabled);
    form->UserSetChecked(C::SpeciesShowEnergyBox, false);
    EXPECT_TRUE(S(C::CopyShowToAllButton).Enabled);
    form->UserClick(C::CopyShowToAllButton);
    EXPECT_TRUE(S(C::CopyShowToAllButton).Enabled);
    for (int i = 0; i < SpeciesCount; ++i) {
        EXPECT_FALSE(Species(i).ShowEnergy);
        EXPECT_TRUE(Species(i).ShowSex);
    }
    Pick(3);
    EXPECT_FALSE(S(C::CopyShowToAllButton).Enabled);
}

TEST_F(SpeciesPagesTest, HistoryColourIsPickedAsANameAndStoredAtTheNextStore) {
    Open();
    view.colorAnswers = {clLime, 0x123456};
    form->UserClick(C::HistoryColorButton);
    EXPECT_EQ(view.colorAsked.back(), clRed);
    EXPECT_EQ(S(C::HistoryColorEdit).Text, "clLime");
    EXPECT_EQ(S(C::HistoryColorSwatch).Color, clLime);
    EXPECT_EQ(Species(0).HistoryColor, clRed);
    form->UserClick(C::HistoryColorButton);
    EXPECT_EQ(S(C::HistoryColorEdit).Text, "$00123456");
    Pick(1);
    EXPECT_EQ(Species(0).HistoryColorName, "$00123456");
    EXPECT_EQ(Species(0).HistoryColor, 0x123456u);

    // A text naming no colour opens the dialog on the colour it shows.
    Species(2).HistoryColorName = "mauve";
    Species(2).HistoryColor = clAqua;
    Pick(2);
    form->UserClick(C::HistoryColorButton);  // cancelled
    EXPECT_EQ(view.colorAsked.back(), clAqua);
    EXPECT_EQ(S(C::HistoryColorEdit).Text, "clAqua");
}

TEST_F(SpeciesPagesTest, AcceptedPictureGoesIntoTheTableAtOnce) {
    settings.SaverOptions.CreatureSelected = 10;
    Open();
    view.changed.clear();
    view.chooser = [](PictureChooser&) { return false; };
    form->UserClick(C::PictureButton);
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
    form->UserClick(C::PictureButton);
    EXPECT_EQ(Species(10).BitmapIndex, 44);
    EXPECT_EQ(S(C::SpeciesPicture).Picture, 44);
    EXPECT_EQ(S(C::PictureIndexSpin).Text, "44");
    EXPECT_EQ(form->ItemPicture(S(C::SpeciesSelector).Items[10]), 44);
    EXPECT_NE(std::find(view.changed.begin(), view.changed.end(), C::SpeciesSelector), view.changed.end());
}

TEST_F(SpeciesPagesTest, TwelveSpeciesAndDuplicateNamesAreAllowed) {
    Open();
    EXPECT_EQ(S(C::SpeciesSelector).Items.size(), 12u);
    Pick(2);
    form->UserSetText(C::DisplayNameEdit, "Ogre");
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
