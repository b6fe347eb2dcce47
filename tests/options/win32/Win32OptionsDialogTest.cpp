// The Windows settings dialog made from its templates under Wine: every
// named control is there, of its kind; the user's actions reach the
// presenter and its states come back into the controls.
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "options/AccessKeys.h"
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
    } captions[] = {{L"&Saver Options", L'S'}, {L"C&reature", L'R'},
                    {L"Fish && &chips", L'C'}, {L"A && B", 0},
                    {L"Trailing&", 0},         {L"", 0}};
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
        Open();
    }
    // The dialog (again) over what `settings` holds now.
    void Open() {
        dialog.reset();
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
    // What the keys' translation left waiting (characters), handled as the
    // loop would.
    void Pump() {
        MSG m;
        while (!dialog->Closed() && ::PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
            Deliver(m.hwnd, m.message, m.wParam, m.lParam);
    }
    // Where the keyboard is: the focus, else the dialog.
    HWND Focus() const {
        const HWND focus = ::GetFocus();
        return focus != nullptr && ::IsChild(dialog->Window(), focus) ? focus : dialog->Window();
    }
    // A key pressed and let go where the focus is; `alt` makes a letter an
    // access key.
    void Key(WPARAM key) {
        Deliver(Focus(), WM_KEYDOWN, key, 0);
        Deliver(Focus(), WM_KEYUP, key, 0xC0000001);
        Pump();
    }
    void AltKey(char letter) { Deliver(Focus(), WM_SYSCHAR, static_cast<WPARAM>(letter), 1 << 29); }
    // What a click on a button or an automatic check box sends its page.
    void Click(ControlId id) {
        if (KindOf(id) == ControlKind::CheckBox) {
            const bool checked = ::SendMessageW(W(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
            ::SendMessageW(W(id), BM_SETCHECK, checked ? BST_UNCHECKED : BST_CHECKED, 0);
        }
        ::SendMessageW(::GetParent(W(id)), WM_COMMAND, MAKEWPARAM(ResourceIdOf(id), BN_CLICKED),
                       reinterpret_cast<LPARAM>(W(id)));
    }
    // What a click on a tab sends its tab control's parent.
    void ClickTab(ControlId tabs, int tab) {
        if (::SendMessageW(W(tabs), TCM_GETCURSEL, 0, 0) == tab) return;
        ::SendMessageW(W(tabs), TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
        NMHDR change{W(tabs), static_cast<UINT_PTR>(ResourceIdOf(tabs)), static_cast<UINT>(TCN_SELCHANGE)};
        ::SendMessageW(::GetParent(W(tabs)), WM_NOTIFY, change.idFrom, reinterpret_cast<LPARAM>(&change));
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
                case ControlKind::PageControl:
                    return L"SysTabControl32";
                case ControlKind::Button:
                case ControlKind::CheckBox:
                    return L"Button";
                case ControlKind::Label:
                case ControlKind::ColorSwatch:
                case ControlKind::Picture:
                    return L"Static";
                case ControlKind::Slider:
                    return L"msctls_trackbar32";
                case ControlKind::SpinEdit:
                case ControlKind::Edit:
                    return L"Edit";
                case ControlKind::DropDown:
                    return L"ComboBox";
                case ControlKind::List:
                    return L"ListBox";
                case ControlKind::Panel:
                    return L"#32770";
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
    EXPECT_EQ(TextOf(W(C::RequiredPopulationLabel)),
              std::wstring(S(C::RequiredPopulationLabel).Text.begin(), S(C::RequiredPopulationLabel).Text.end()));
    EXPECT_GE(::SendMessageW(W(C::EatList), LB_GETITEMHEIGHT, 0, 0), 16);

    // Twelve species fit the dropped-down selector without scrolling.
    ClickTab(C::DialogTabs, 1);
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
    ::SendMessageW(::GetParent(W(C::SpeciesSelector)), WM_COMMAND, MAKEWPARAM(IDC_SPECIES_SELECTOR, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(W(C::SpeciesSelector)));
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

TEST_F(Win32OptionsDialogTest, TabKeysShowPagesAndEscClosesAsCancelRecordingThePages) {
    ClickTab(C::DialogTabs, 1);
    AltKey('d');
    EXPECT_EQ(S(C::SpeciesTabs).Position, 2);
    // The diet page's Tab order reads as the page does, left to right: the
    // lists' panel, then "Eaten by".
    ASSERT_TRUE(::IsWindowVisible(W(C::AvailableFoodsList)));
    EXPECT_EQ(::GetNextDlgTabItem(dialog->Window(), W(C::SpeciesTabs), FALSE), W(C::AvailableFoodsList));
    EXPECT_EQ(::GetNextDlgTabItem(dialog->Window(), W(C::EatList), FALSE), W(C::EatenByList));
    // The inner tabs' keys come before the outer ones: "&Settings", not
    // "&Saver Options".
    AltKey('s');
    EXPECT_EQ(S(C::SpeciesTabs).Position, 1);
    EXPECT_EQ(S(C::DialogTabs).Position, 1);
    EXPECT_TRUE(::IsWindowVisible(W(C::StartingCountSpin)));
    ClickTab(C::DialogTabs, 0);
    AltKey('g');
    EXPECT_EQ(S(C::SaverOptionTabs).Position, 1);
    EXPECT_TRUE(::IsWindowVisible(W(C::MaxPopulationSpin)));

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

// ---- access keys --------------------------------------------------------------

using P = OptionsPage;

const struct ShownPage {
    OptionsPage page;
    int outerTab, innerTab;
    const char* name;
} ShownPages[] = {
    {P::SaverAppearance, 0, 0, "saver appearance"},
    {P::SaverGeneral, 0, 1, "saver general"},
    {P::SpeciesAppearance, 1, 0, "species appearance"},
    {P::SpeciesSettings, 1, 1, "species settings"},
    {P::SpeciesDiet, 1, 2, "species diet"},
};

std::optional<ControlId> NamedControl(HWND window) {
    return window == nullptr ? std::nullopt : ControlOfResource(::GetDlgCtrlID(window));
}

// The control a label's access key leads to: the next Tab stop after it,
// greyed or not, as the dialog manager takes it.
HWND Buddy(HWND label) {
    for (HWND next = ::GetWindow(label, GW_HWNDNEXT); next != nullptr; next = ::GetWindow(next, GW_HWNDNEXT)) {
        if ((::GetWindowLongW(next, GWL_STYLE) & WS_TABSTOP) != 0) return next;
    }
    return nullptr;
}

// Every access key shown on the page's own area (not the button row), with
// the control it leads to; one letter twice shows up twice.
std::vector<PageAccessKey> ShownKeys(HWND dialog) {
    struct Search {
        HWND dialog;
        std::vector<PageAccessKey> keys;
    } search{dialog, {}};
    ::EnumChildWindows(
        dialog,
        [](HWND child, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            const std::wstring kind = ClassOf(child);
            if (::GetParent(child) == s.dialog || !::IsWindowVisible(child)) return TRUE;
            if (kind != L"Button" && kind != L"Static") return TRUE;
            const wchar_t key = MnemonicOf(TextOf(child));
            if (key == 0) return TRUE;
            const auto target = NamedControl(kind == L"Static" ? Buddy(child) : child);
            EXPECT_TRUE(target.has_value()) << "the key " << static_cast<char>(key) << " leads nowhere";
            if (target) s.keys.push_back({static_cast<char>(key), *target});
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    std::sort(search.keys.begin(), search.keys.end(),
              [](const PageAccessKey& a, const PageAccessKey& b) { return a.Key < b.Key; });
    return search.keys;
}

std::string Describe(const std::vector<PageAccessKey>& keys) {
    std::string text;
    for (const PageAccessKey& k : keys) text += std::string(1, k.Key) + "=" + std::string(FormName(k.Target)) + " ";
    return text;
}

// Closes, one timer tick after it opens, any window that opens over the
// dialog (the colour dialog, the picture chooser), and counts them.
class WindowCloser {
public:
    explicit WindowCloser(HWND dialog) : dialog_(dialog) {
        window_ = ::CreateWindowExW(0, L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        ::SetTimer(window_, 1, 50, &Tick);
    }
    ~WindowCloser() { ::DestroyWindow(window_); }
    WindowCloser(const WindowCloser&) = delete;
    WindowCloser& operator=(const WindowCloser&) = delete;
    int Closed() const { return static_cast<int>(closed_.size()); }

private:
    static void CALLBACK Tick(HWND window, UINT, UINT_PTR, DWORD) {
        auto& self = *reinterpret_cast<WindowCloser*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
        ::EnumThreadWindows(
            ::GetCurrentThreadId(),
            [](HWND top, LPARAM data) -> BOOL {
                auto& s = *reinterpret_cast<WindowCloser*>(data);
                if (top != s.dialog_ && ::GetWindow(top, GW_OWNER) == s.dialog_ && ::IsWindowVisible(top) &&
                    s.closed_.insert(top).second)
                    ::PostMessageW(top, WM_CLOSE, 0, 0);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&self));
    }

    HWND dialog_;
    HWND window_ = nullptr;
    std::set<HWND> closed_;
};

TEST_F(Win32OptionsDialogTest, EveryPageShowsTheAccessKeysOfTheOneTable) {
    for (const ShownPage& shown : ShownPages) {
        SCOPED_TRACE(shown.name);
        ClickTab(C::DialogTabs, shown.outerTab);
        ClickTab(shown.outerTab == 0 ? C::SaverOptionTabs : C::SpeciesTabs, shown.innerTab);
        std::vector<PageAccessKey> expected(AccessKeysOf(shown.page).begin(), AccessKeysOf(shown.page).end());
        std::sort(expected.begin(), expected.end(),
                  [](const PageAccessKey& a, const PageAccessKey& b) { return a.Key < b.Key; });
        EXPECT_EQ(Describe(ShownKeys(dialog->Window())), Describe(expected));
    }
    // The tabs and the buttons carry the keys the table gives them.
    for (const ControlId tabs : {C::DialogTabs, C::SaverOptionTabs, C::SpeciesTabs}) {
        const int count = static_cast<int>(::SendMessageW(W(tabs), TCM_GETITEMCOUNT, 0, 0));
        for (int tab = 0; tab < count; ++tab) {
            wchar_t caption[64] = {};
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = caption;
            item.cchTextMax = 64;
            ::SendMessageW(W(tabs), TCM_GETITEMW, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&item));
            EXPECT_EQ(TabWithAccessKey(tabs, static_cast<char>(MnemonicOf(caption))), tab)
                << FormName(tabs) << " tab " << tab;
        }
    }
    const struct {
        ControlId button;
        wchar_t key;
    } buttons[] = {
        {C::DefaultsButton, L'D'}, {C::HelpButton, L'H'}, {C::AboutButton, 0}, {C::OkButton, 0}, {C::CancelButton, 0}};
    for (const auto& b : buttons) EXPECT_EQ(MnemonicOf(TextOf(W(b.button))), b.key) << FormName(b.button);
}

TEST_F(Win32OptionsDialogTest, EveryAccessKeyDoesWhatTheTableSaysOnEveryPage) {
    WindowCloser closer(dialog->Window());
    for (const ShownPage& shown : ShownPages) {
        for (char key = 'A'; key <= 'Z'; ++key) {
            SCOPED_TRACE(testing::Message() << shown.name << ", Alt+" << key);
            ClickTab(C::DialogTabs, shown.outerTab);
            ClickTab(shown.outerTab == 0 ? C::SaverOptionTabs : C::SpeciesTabs, shown.innerTab);
            const std::optional<AccessTarget> target = ResolveAccessKey(key, shown.page);
            if (!target) continue;
            const ControlId id = target->Control;
            const HWND window = W(id);
            const bool checked = S(id).Checked;
            const bool enabled = ::IsWindowEnabled(window) != FALSE;
            const int opened = closer.Closed();
            const int helped = helpAsked;
            settings.CreatureProperties[5].Description = "mine";
            AltKey(static_cast<char>(key - 'A' + 'a'));
            if (target->Page >= 0) {
                EXPECT_EQ(S(id).Position, target->Page);
                EXPECT_EQ(::SendMessageW(window, TCM_GETCURSEL, 0, 0), target->Page);
                EXPECT_EQ(::GetFocus(), window);
                continue;
            }
            if (!enabled) {
                EXPECT_NE(::GetFocus(), window) << "a greyed control took the focus";
                continue;
            }
            EXPECT_EQ(::GetFocus(), window) << FormName(id);
            switch (id) {
                case C::DefaultsButton:
                    EXPECT_NE(settings.CreatureProperties[5].Description, "mine");
                    break;
                case C::HelpButton:
                    EXPECT_EQ(helpAsked, helped + 1);
                    break;
                case C::CopyShowToAllButton:
                    for (const auto& species : settings.CreatureProperties)
                        EXPECT_EQ(species.ShowPartner, S(C::SpeciesShowPartnerBox).Checked);
                    break;
                default:
                    if (KindOf(id) == ControlKind::CheckBox) {
                        EXPECT_NE(S(id).Checked, checked);
                        EXPECT_EQ(::SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED, S(id).Checked);
                        AltKey(key);  // as it was
                    } else if (KindOf(id) == ControlKind::Button) {
                        // A colour or a picture to pick.
                        EXPECT_EQ(closer.Closed(), opened + 1);
                    }
                    break;
            }
            EXPECT_NE(id == C::DefaultsButton, settings.CreatureProperties[5].Description == "mine");
        }
    }
}

// The two faults of the dialog manager's own search: Alt+D twice on the
// species pages pressed Defaults after showing the diet, and Alt+N took
// turns between Display Name and Partner. Plain letters where the focus
// takes no typing go the same way.
TEST_F(Win32OptionsDialogTest, AltDTwiceShowsTheDietOnlyAndAltNIsTheDisplayName) {
    ClickTab(C::DialogTabs, 1);
    ClickTab(C::SpeciesTabs, 0);
    // Defaults would put back what the settings held for another species.
    settings.CreatureProperties[5].Description = "mine";
    const bool partner = S(C::SpeciesShowPartnerBox).Checked;
    for (int time = 0; time < 2; ++time) {
        AltKey('n');
        EXPECT_EQ(::GetFocus(), W(C::DisplayNameEdit));
        EXPECT_EQ(S(C::SpeciesShowPartnerBox).Checked, partner);
    }
    for (int time = 0; time < 2; ++time) {
        AltKey('d');
        EXPECT_EQ(S(C::SpeciesTabs).Position, 2);
        EXPECT_TRUE(::IsWindowVisible(W(C::AvailableFoodsList)));
    }
    // Plain letters where the focus takes no typing.
    ClickTab(C::SpeciesTabs, 0);
    ::SetFocus(W(C::SpeciesShowSexBox));
    Deliver(Focus(), WM_CHAR, 'n', 1);
    EXPECT_EQ(::GetFocus(), W(C::DisplayNameEdit));
    EXPECT_EQ(S(C::SpeciesShowPartnerBox).Checked, partner);
    ::SetFocus(W(C::SpeciesShowSexBox));
    Deliver(Focus(), WM_CHAR, 'd', 1);
    EXPECT_EQ(S(C::SpeciesTabs).Position, 2);
    EXPECT_EQ(settings.CreatureProperties[5].Description, "mine");
    // A letter nothing carries does nothing.
    AltKey('q');
    EXPECT_EQ(S(C::SpeciesTabs).Position, 2);
    // In a field a letter is typing.
    ClickTab(C::SpeciesTabs, 0);
    AltKey('n');
    Deliver(Focus(), WM_CHAR, 'd', 1);
    EXPECT_EQ(S(C::SpeciesTabs).Position, 0);
    EXPECT_EQ(TextOf(W(C::DisplayNameEdit)), L"d");
}

// ---- typing and the keyboard ----------------------------------------------------

// Typed into Maximum Population and taken with Enter: stored within its
// limits, an overlong number as the nearer limit; a stored value nobody
// touched is kept even beyond them.
TEST_F(Win32OptionsDialogTest, EnterStoresATypedPopulationWithinItsLimitsAndAnUntouchedOneAsItWas) {
    const struct {
        const wchar_t* typed;
        int stored;
    } cases[] = {{L"25000", 20000}, {L"99999999999", 20000}, {L"-7", 1}, {nullptr, 50000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed != nullptr ? std::string(c.typed, c.typed + std::wcslen(c.typed)) : "untouched");
        settings.SaverOptions.MaxCreatures = 50000;
        Open();
        ClickTab(C::DialogTabs, 0);
        ClickTab(C::SaverOptionTabs, 1);
        AltKey('m');
        ASSERT_EQ(::GetFocus(), W(C::MaxPopulationSpin));
        for (const wchar_t* t = c.typed; t != nullptr && *t != L'\0'; ++t) Deliver(Focus(), WM_CHAR, *t, 1);
        if (c.typed != nullptr) {
            EXPECT_EQ(TextOf(W(C::MaxPopulationSpin)), c.typed);
        }
        Key(VK_RETURN);
        ASSERT_TRUE(dialog->Closed());
        dialog.reset();
        EXPECT_EQ(settings.SaverOptions.MaxCreatures, c.stored);
    }
}

// "Apply Name Change" pressed from the keyboard greys itself: the keyboard
// is back on the name, so Tab, Enter and Esc go on working.
TEST_F(Win32OptionsDialogTest, ApplyFromTheKeyboardLeavesTheKeysWorkingFromTheName) {
    for (const WPARAM press : {WPARAM{VK_SPACE}, WPARAM{VK_RETURN}}) {
        SCOPED_TRACE(press == VK_SPACE ? "Space" : "Enter");
        const std::string name = press == VK_SPACE ? "Spaced" : "Entered";
        Open();
        ClickTab(C::DialogTabs, 1);
        ClickTab(C::SpeciesTabs, 0);
        AltKey('n');
        Type(C::DisplayNameEdit, std::wstring(name.begin(), name.end()).c_str());
        ASSERT_TRUE(::IsWindowEnabled(W(C::ApplyNameButton)));
        Key(VK_TAB);  // to the description
        ::SendMessageW(dialog->Window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(W(C::ApplyNameButton)), TRUE);
        ASSERT_EQ(::GetFocus(), W(C::ApplyNameButton));
        Key(press);
        EXPECT_EQ(settings.CreatureProperties[0].DisplayName, name);
        EXPECT_FALSE(::IsWindowEnabled(W(C::ApplyNameButton)));
        EXPECT_EQ(::GetFocus(), W(C::DisplayNameEdit));
        Key(VK_TAB);
        EXPECT_EQ(::GetFocus(), W(C::DescriptionEdit));
        Key(press == VK_SPACE ? VK_ESCAPE : VK_RETURN);
        EXPECT_TRUE(dialog->Closed());
    }
}

}  // namespace
}  // namespace tavones
