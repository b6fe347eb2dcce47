#include <gtest/gtest.h>

#include <set>

#include "OptionsFixture.h"
#include "options/AccessKeys.h"

namespace tavones {
namespace {

using C = ControlId;
using P = OptionsPage;

TEST(AccessKeys, NoPageGivesOneKeyToTwoControls) {
    for (const P page :
         {P::SaverAppearance, P::SaverGeneral, P::SpeciesAppearance, P::SpeciesSettings, P::SpeciesDiet}) {
        std::set<char> keys;
        for (const PageAccessKey& entry : AccessKeysOf(page)) {
            EXPECT_TRUE(entry.Key >= 'A' && entry.Key <= 'Z');
            EXPECT_TRUE(keys.insert(entry.Key).second) << "page " << static_cast<int>(page) << " key " << entry.Key;
        }
    }
}

TEST(AccessKeys, ThePageFirstThenItsTabsThenTheOuterTabsThenTheButtons) {
    struct Case {
        char key;
        P page;
        C control;
        int tab;
    } const cases[] = {
        {'n', P::SpeciesAppearance, C::DisplayNameEdit, -1},  // not Partner
        {'T', P::SpeciesAppearance, C::SpeciesShowPartnerBox, -1},
        {'S', P::SpeciesAppearance, C::SpeciesTabs, 1},  // the inner Settings tab, not Saver Options
        {'D', P::SpeciesAppearance, C::SpeciesTabs, 2},
        {'D', P::SpeciesDiet, C::SpeciesTabs, 2},  // shown already: never Defaults
        {'C', P::SpeciesDiet, C::SpeciesSelector, -1},
        {'S', P::SaverAppearance, C::DialogTabs, 0},
        {'C', P::SaverAppearance, C::ShowCensusBox, -1},
        {'G', P::SaverAppearance, C::SaverOptionTabs, 1},
        {'D', P::SaverAppearance, C::DefaultsButton, -1},
        {'D', P::SaverGeneral, C::VertDirectionSelector, -1},
        {'H', P::SaverGeneral, C::HorizScrollBox, -1},
        {'H', P::SpeciesSettings, C::HelpButton, -1},
        {'L', P::SaverAppearance, C::ShowLegendBox, -1},
        {'I', P::SaverAppearance, C::LineColorButton, -1},
    };
    for (const Case& c : cases) {
        const auto target = ResolveAccessKey(c.key, c.page);
        ASSERT_TRUE(target.has_value()) << c.key;
        EXPECT_EQ(target->Control, c.control) << c.key << " on page " << static_cast<int>(c.page);
        EXPECT_EQ(target->Page, c.tab) << c.key;
    }
    EXPECT_FALSE(ResolveAccessKey('Q', P::SpeciesDiet).has_value());
    EXPECT_FALSE(ResolveAccessKey('1', P::SaverGeneral).has_value());
}

class AccessKeyPresenter : public OptionsFixture {};

TEST_F(AccessKeyPresenter, AltDTwiceOnTheSpeciesPagesShowsTheDietAndNeverRestoresDefaults) {
    settings.SaverOptions.DialogPage = 1;
    settings.SaverOptions.CreaturePage = 0;
    Species(0).DisplayName = "Mine";
    settings.SaverOptions.CreatureSelected = 0;
    Open();
    EXPECT_TRUE(form->UserAccessKey('d'));
    EXPECT_EQ(S(C::SpeciesTabs).Position, 2);
    EXPECT_TRUE(form->UserAccessKey('d'));
    EXPECT_EQ(S(C::SpeciesTabs).Position, 2);
    EXPECT_EQ(Species(0).DisplayName, "Mine");
    EXPECT_EQ(view.focused.back(), C::SpeciesTabs);
}

TEST_F(AccessKeyPresenter, KeysFocusFieldsPressButtonsAndToggleBoxes) {
    settings.SaverOptions.DialogPage = 1;
    settings.SaverOptions.CreaturePage = 0;
    Open();
    EXPECT_TRUE(form->UserAccessKey('N'));
    EXPECT_EQ(view.focused.back(), C::DisplayNameEdit);
    const bool partner = S(C::SpeciesShowPartnerBox).Checked;
    EXPECT_TRUE(form->UserAccessKey('t'));
    EXPECT_EQ(S(C::SpeciesShowPartnerBox).Checked, !partner);
    EXPECT_TRUE(S(C::CopyShowToAllButton).Enabled);  // the box's click ran
    // Apply is greyed until the name changes: its key does nothing else.
    EXPECT_TRUE(form->UserAccessKey('L'));
    EXPECT_FALSE(form->UserAccessKey('Q'));
}

}  // namespace
}  // namespace tavones
