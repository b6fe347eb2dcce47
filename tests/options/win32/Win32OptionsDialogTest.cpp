// The Windows settings dialog made from its templates under Wine: every
// named control is there, of its kind; the user's actions reach the
// presenter and its states come back into the controls.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "options/TFmEvoOptions.h"
#include "options/win32/ControlResources.h"
#include "options/win32/OptionsDialogIds.h"
#include "options/win32/SpinEditKeys.h"
#include "options/win32/TabPages.h"
#include "options/win32/Win32OptionsDialog.h"
#include "pictures/ImageList.h"
#include "store/Defaults.h"

namespace tavones {
namespace {

using C = ControlId;

TEST(ControlResourcesTest, EveryShownControlHasItsOwnResourceIdAndOnlyTheValueHoldersHaveNone) {
    std::set<int> seen;
    for (int i = 0; i < ControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        SCOPED_TRACE(std::string(FormName(id)));
        const int resource = ResourceIdOf(id);
        if (id == C::PictureIndexSpin || id == C::HistoryColorEdit) {
            EXPECT_EQ(resource, 0);
            continue;
        }
        ASSERT_NE(resource, 0);
        EXPECT_TRUE(seen.insert(resource).second) << "shared resource id " << resource;
        EXPECT_EQ(ControlOfResource(resource), id);
        // An up-down's id must not be another control's.
        if (KindOf(id) == ControlKind::SpinEdit) {
            EXPECT_FALSE(ControlOfResource(resource + IDC_UPDOWN_OFFSET));
        }
    }
    EXPECT_FALSE(ControlOfResource(0));
    EXPECT_FALSE(ControlOfResource(IDD_OPTIONS));
}

TEST(AccessKeysTest, CaptionsAndSpinEditCharacters) {
    const struct {
        const wchar_t* caption;
        wchar_t key;
    } captions[] = {{L"&Saver Options", L'S'}, {L"C&reature", L'R'}, {L"Fish && &chips", L'C'},
                    {L"A && B", 0},           {L"Trailing&", 0},   {L"", 0}};
    for (const auto& c : captions) EXPECT_EQ(MnemonicOf(c.caption), c.key) << std::wstring(c.caption).size();

    for (const wchar_t taken : {L'0', L'9', L'-', L'+', L'.', L',', L'\b'}) EXPECT_TRUE(IsSpinEditCharacter(taken));
    for (const wchar_t refused : {L'a', L'Z', L' ', L'$', L'e'}) EXPECT_FALSE(IsSpinEditCharacter(refused));
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return name;
}

std::wstring TextOf(HWND window) {
    wchar_t text[128] = {};
    ::GetWindowTextW(window, text, 128);
    return text;
}

// The dialog over the default world, as the program makes it.
class Win32OptionsDialogTest : public ::testing::Test {
protected:
    Settings settings;
    ImageList pictures;
    std::unique_ptr<Win32OptionsDialog> dialog;
    int helpAsked = 0;

    void SetUp() override {
        RestoreDefaults(settings);
        Win32OptionsServices services;
        services.ShowHelp = [this](HWND owner) {
            EXPECT_EQ(owner, dialog->Window());
            ++helpAsked;
        };
        dialog = std::make_unique<Win32OptionsDialog>(settings, pictures, std::move(services));
        ASSERT_TRUE(dialog->Create());
        ::ShowWindow(dialog->Window(), SW_SHOWNA);
    }

    HWND W(ControlId id) const { return dialog->Control(id); }
    const ControlState& S(ControlId id) const { return dialog->Presenter().State(id); }
    // Hands a message to the dialog as its loop would.
    void Deliver(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
        MSG m{target, message, wParam, lParam, 0, {}};
        if (!dialog->PreTranslate(m)) {
            ::TranslateMessage(&m);
            ::DispatchMessageW(&m);
        }
    }
    // What a click on a button or an automatic check box sends its page.
    void Click(ControlId id) {
        if (KindOf(id) == ControlKind::CheckBox) {
            const bool checked = ::SendMessageW(W(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
            ::SendMessageW(W(id), BM_SETCHECK, checked ? BST_UNCHECKED : BST_CHECKED, 0);
        }
        ::SendMessageW(::GetParent(W(id)), WM_COMMAND, MAKEWPARAM(ResourceIdOf(id), BN_CLICKED),
                       reinterpret_cast<LPARAM>(W(id)));
    }
    void Type(ControlId id, const wchar_t* text) { ::SetWindowTextW(W(id), text); }
};

TEST_F(Win32OptionsDialogTest, EveryNamedControlIsATemplateControlOfItsKind) {
    EXPECT_EQ(TextOf(dialog->Window()), L"Settings for Tavones Daro");
    for (int i = 0; i < ControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        SCOPED_TRACE(std::string(FormName(id)));
        if (ResourceIdOf(id) == 0) {
            EXPECT_EQ(W(id), nullptr);
            continue;
        }
        ASSERT_NE(W(id), nullptr);
        const std::wstring expected = [&]() -> std::wstring {
            switch (KindOf(id)) {
                case ControlKind::PageControl: return L"SysTabControl32";
                case ControlKind::Button:
                case ControlKind::CheckBox: return L"Button";
                case ControlKind::Label:
                case ControlKind::ColorSwatch:
                case ControlKind::Picture: return L"Static";
                case ControlKind::Slider: return L"msctls_trackbar32";
                case ControlKind::SpinEdit:
                case ControlKind::Edit: return L"Edit";
                case ControlKind::DropDown: return L"ComboBox";
                case ControlKind::List: return L"ListBox";
                case ControlKind::Panel: return L"#32770";
            }
            return L"?";
        }();
        EXPECT_EQ(ClassOf(W(id)), expected);
        if (KindOf(id) == ControlKind::SpinEdit) {
            EXPECT_EQ(ClassOf(::GetDlgItem(::GetParent(W(id)), ResourceIdOf(id) + IDC_UPDOWN_OFFSET)),
                      L"msctls_updown32");
        }
    }
    // The presenter's states are shown: limits, items, figures.
    EXPECT_EQ(::SendMessageW(W(C::SimulationSpeedSlider), TBM_GETRANGEMAX, 0, 0), 20);
    EXPECT_EQ(::SendMessageW(W(C::SimulationSpeedSlider), TBM_GETPOS, 0, 0), S(C::SimulationSpeedSlider).Position);
    EXPECT_EQ(::SendMessageW(W(C::SpeciesSelector), CB_GETCOUNT, 0, 0), SpeciesCount);
    EXPECT_EQ(TextOf(W(C::RequiredPopulationLabel)), std::wstring(S(C::RequiredPopulationLabel).Text.begin(),
                                                                  S(C::RequiredPopulationLabel).Text.end()));
    EXPECT_GE(::SendMessageW(W(C::EatList), LB_GETITEMHEIGHT, 0, 0), 16);

    // Twelve species fit the dropped-down selector without scrolling.
    ::SendMessageW(W(C::DialogTabs), TCM_SETCURSEL, 1, 0);
    NMHDR tabChange{W(C::DialogTabs), IDC_DIALOG_TABS, static_cast<UINT>(TCN_SELCHANGE)};
    ::SendMessageW(dialog->Window(), WM_NOTIFY, IDC_DIALOG_TABS, reinterpret_cast<LPARAM>(&tabChange));
    ::SendMessageW(W(C::SpeciesSelector), CB_SHOWDROPDOWN, TRUE, 0);
    COMBOBOXINFO combo{};
    combo.cbSize = sizeof combo;
    ASSERT_TRUE(::GetComboBoxInfo(W(C::SpeciesSelector), &combo));
    RECT list;
    ::GetClientRect(combo.hwndList, &list);
    const auto itemHeight = ::SendMessageW(W(C::SpeciesSelector), CB_GETITEMHEIGHT, 0, 0);
    EXPECT_GE(list.bottom, SpeciesCount * itemHeight);
    ::SendMessageW(W(C::SpeciesSelector), CB_SHOWDROPDOWN, FALSE, 0);
}

TEST_F(Win32OptionsDialogTest, ClicksAndTypingReachThePresenterAndItsRulesComeBack) {
    // Enabling: with neither scrolling direction ticked the speed row greys.
    for (const ControlId box : {C::VertScrollBox, C::HorizScrollBox}) {
        if (S(box).Checked) Click(box);
    }
    EXPECT_FALSE(::IsWindowEnabled(W(C::ScrollSpeedSlider)));
    EXPECT_FALSE(::IsWindowEnabled(W(C::ScrollSpeedLabel)));
    Click(C::VertScrollBox);
    EXPECT_TRUE(S(C::VertScrollBox).Checked);
    EXPECT_TRUE(::IsWindowEnabled(W(C::ScrollSpeedSlider)));

    // Typing a minimum energy above the birth energy raises it; the slider
    // follows the spin edit.
    Type(C::MinEnergySpin, L"900");
    EXPECT_EQ(S(C::MinEnergySpin).Text, "900");
    EXPECT_EQ(::SendMessageW(W(C::MinEnergySlider), TBM_GETPOS, 0, 0), 900);
    EXPECT_EQ(TextOf(W(C::BirthEnergySpin)), L"900");

    // A slider moved by the user is read back from the control.
    ::SendMessageW(W(C::ScrollSpeedSlider), TBM_SETPOS, TRUE, 20);
    ::SendMessageW(::GetParent(W(C::ScrollSpeedSlider)), WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0),
                   reinterpret_cast<LPARAM>(W(C::ScrollSpeedSlider)));
    EXPECT_EQ(S(C::ScrollSpeedSlider).Position, 20);

    // Another species picked in the selector is shown on the pages.
    const int other = (S(C::SpeciesSelector).ItemIndex + 1) % SpeciesCount;
    ::SendMessageW(W(C::SpeciesSelector), CB_SETCURSEL, static_cast<WPARAM>(other), 0);
    ::SendMessageW(::GetParent(W(C::SpeciesSelector)), WM_COMMAND,
                   MAKEWPARAM(IDC_SPECIES_SELECTOR, CBN_SELCHANGE), reinterpret_cast<LPARAM>(W(C::SpeciesSelector)));
    EXPECT_EQ(S(C::SpeciesSelector).ItemIndex, other);
    const std::string& name = settings.CreatureProperties[static_cast<std::size_t>(other)].DisplayName;
    EXPECT_EQ(TextOf(W(C::DisplayNameEdit)), std::wstring(name.begin(), name.end()));

    // A plant's note stands where its diet lists stood.
    const auto shown = [this](ControlId id) { return (::GetWindowLongW(W(id), GWL_STYLE) & WS_VISIBLE) != 0; };
    EXPECT_TRUE(shown(C::DietPanel));
    EXPECT_FALSE(shown(C::PlantNoteLabel));
    Click(C::PlantBox);
    EXPECT_FALSE(shown(C::DietPanel));
    EXPECT_TRUE(shown(C::PlantNoteLabel));
    Click(C::PlantBox);

    // A diet list's selection reaches the presenter, which enables ">".
    Click(C::IncludeAllButton);
    ::SendMessageW(W(C::EatList), LB_SETSEL, TRUE, 0);
    ::SendMessageW(::GetParent(W(C::EatList)), WM_COMMAND, MAKEWPARAM(IDC_EAT, LBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(W(C::EatList)));
    EXPECT_TRUE(S(C::EatList).Items.at(0).Selected);
    EXPECT_FALSE(::IsWindowEnabled(W(C::IncludeButton)));
    EXPECT_TRUE(::IsWindowEnabled(W(C::ExcludeButton)));
}

TEST_F(Win32OptionsDialogTest, TabAccessKeysShowPagesAndEscClosesAsCancelRecordingThePages) {
    const auto press = [this](wchar_t key) { Deliver(dialog->Window(), WM_SYSCHAR, key, 1 << 29); };
    press(L'c');
    EXPECT_EQ(S(C::DialogTabs).Position, 1);
    EXPECT_TRUE(::IsWindowVisible(W(C::SpeciesTabs)));
    // The inner tabs' keys come first: "&Settings", not "&Saver Options".
    press(L's');
    EXPECT_EQ(S(C::SpeciesTabs).Position, 1);
    EXPECT_EQ(S(C::DialogTabs).Position, 1);
    // A tab already shown leaves its key to the next tabs out.
    press(L's');
    EXPECT_EQ(S(C::DialogTabs).Position, 0);
    press(L'g');
    EXPECT_EQ(S(C::SaverOptionTabs).Position, 1);

    // The diet page's Tab order reads as the page does, left to right: the
    // lists' panel, then "Eaten by".
    press(L'c');
    press(L'd');
    ASSERT_TRUE(::IsWindowVisible(W(C::AvailableFoodsList)));
    EXPECT_EQ(::GetNextDlgTabItem(dialog->Window(), W(C::SpeciesTabs), FALSE), W(C::AvailableFoodsList));
    EXPECT_EQ(::GetNextDlgTabItem(dialog->Window(), W(C::EatList), FALSE), W(C::EatenByList));
    // Back to the pages the memory below expects.
    press(L's');
    press(L's');

    // F1 asks for help; Esc is Cancel.
    ::SendMessageW(dialog->Window(), WM_HELP, 0, 0);
    EXPECT_EQ(helpAsked, 1);
    ::SetFocus(W(C::MaxPopulationSpin));
    Deliver(W(C::MaxPopulationSpin), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(dialog->Closed());
    dialog.reset();
    EXPECT_EQ(settings.SaverOptions.DialogPage, 0);
    EXPECT_EQ(settings.SaverOptions.OptionsPage, 1);
    EXPECT_EQ(settings.SaverOptions.CreaturePage, 1);
}

}  // namespace
}  // namespace tavones
