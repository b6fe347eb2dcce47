#include "options/win32/Win32OptionsDialog.h"

#include <commctrl.h>
#include <commdlg.h>
#include <uxtheme.h>

#include <climits>
#include <string>
#include <vector>

#include "gfx/win32/ProgramIcon.h"
#include "gfx/win32/WideText.h"
#include "options/PictureChooser.h"
#include "options/TFmEvoOptions.h"
#include "options/win32/ControlResources.h"
#include "options/win32/GdiPictureCanvas.h"
#include "options/win32/OptionsDialogIds.h"
#include "options/win32/OwnerDrawing.h"
#include "options/win32/SpinEditKeys.h"
#include "options/win32/Win32PictureChooser.h"
#include "pictures/ImageList.h"

namespace tavones {
namespace {

using C = ControlId;

const wchar_t* const Title = L"Settings for Tavones Daro";

// The tab icons: species pictures, by their place in the tabs' image list.
constexpr int TabPictures[] = {15, 0, 28, 63, 14};
enum TabIcon { SaverOptionsIcon, CreaturePropertiesIcon, AppearanceIcon, GeneralIcon, DietIcon };

HINSTANCE Instance() { return ::GetModuleHandleW(nullptr); }

std::string WindowText(HWND window) {
    const int length = ::GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    const int copied = ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return Utf8FromWide(text);
}

std::wstring ItemText(HWND control, bool comboBox, int index) {
    const UINT lengthMessage = comboBox ? CB_GETLBTEXTLEN : LB_GETTEXTLEN;
    const UINT textMessage = comboBox ? CB_GETLBTEXT : LB_GETTEXT;
    const LRESULT length = ::SendMessageW(control, lengthMessage, static_cast<WPARAM>(index), 0);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied =
        ::SendMessageW(control, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

int ScreenDpi() {
    const HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

}  // namespace

Win32OptionsDialog::Win32OptionsDialog(Settings& settings, const ImageList& pictures, Win32OptionsServices services)
    : settings_(settings), pictures_(pictures), services_(std::move(services)) {
    presenter_ = std::make_unique<TFmEvoOptions>(settings_, *this, services_.LoadSettings, pictures.Count());
}

Win32OptionsDialog::~Win32OptionsDialog() {
    const bool created = dialog_ != nullptr;
    // Nothing the windows report while they go reaches the presenter.
    closed_ = true;
    if (created) {
        presenter_->FormDestroy();
        ::DestroyWindow(dialog_);
    }
    if (tabIcons_ != nullptr) ::ImageList_Destroy(tabIcons_);
    if (figureFont_ != nullptr) ::DeleteObject(figureFont_);
}

// ---- building ------------------------------------------------------------------

bool Win32OptionsDialog::Create() {
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS |
                                                     ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&classes);
    const HWND owner = services_.Owner != nullptr && ::IsWindow(services_.Owner) ? services_.Owner : nullptr;
    dialog_ = ::CreateDialogParamW(Instance(), MAKEINTRESOURCEW(IDD_OPTIONS), owner, &Procedure,
                                   reinterpret_cast<LPARAM>(this));
    if (dialog_ == nullptr) return false;
    SetProgramIcon(dialog_);
    FindControls(dialog_);

    const HWND saverPages = MakePage(IDD_SAVER_PAGES, dialog_);
    const HWND speciesPages = MakePage(IDD_SPECIES_PAGES, dialog_);
    const HWND saverAppearance = MakePage(IDD_SAVER_APPEARANCE, saverPages);
    const HWND general = MakePage(IDD_GENERAL, saverPages);
    const HWND speciesAppearance = MakePage(IDD_SPECIES_APPEARANCE, speciesPages);
    const HWND speciesSettings = MakePage(IDD_SPECIES_SETTINGS, speciesPages);
    const HWND diet = MakePage(IDD_DIET, speciesPages);
    const HWND dietPanel = MakePage(IDD_DIET_PANEL, diet);
    for (const HWND page :
         {saverPages, speciesPages, saverAppearance, general, speciesAppearance, speciesSettings, diet, dietPanel}) {
        if (page == nullptr) return false;
    }
    // The diet lists' panel is a named control of the diet page, shown at
    // its top-left and first in its Tab order, as the page reads: the
    // lists, then "Eaten by".
    ::SetWindowLongPtrW(dietPanel, GWLP_ID, IDC_DIET_PANEL);
    ::SetWindowPos(dietPanel, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    for (const HWND page :
         {saverPages, speciesPages, saverAppearance, general, speciesAppearance, speciesSettings, diet, dietPanel}) {
        FindControls(page);
        // Under visual styles a page takes its tab's background.
        ::EnableThemeDialogTexture(page, ETDT_ENABLETAB);
    }

    tabIcons_ = pictures_.MakeImageList(TabPictures);
    for (const ControlId tabs : {C::DialogTabs, C::SaverOptionTabs, C::SpeciesTabs}) {
        ::SendMessageW(Control(tabs), TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(tabIcons_));
    }
    dialogTabs_ = TabPages(Control(C::DialogTabs), {{L"&Saver Options", SaverOptionsIcon, saverPages},
                                                    {L"&Creature Properties", CreaturePropertiesIcon, speciesPages}});
    saverOptionTabs_ = TabPages(Control(C::SaverOptionTabs), {{L"&Appearance", AppearanceIcon, saverAppearance},
                                                              {L"&General", GeneralIcon, general}});
    speciesTabs_ = TabPages(Control(C::SpeciesTabs), {{L"&Appearance", AppearanceIcon, speciesAppearance},
                                                      {L"&Settings", GeneralIcon, speciesSettings},
                                                      {L"&Diet", DietIcon, diet}});
    SetUpControls();

    presenter_->FormCreate();
    presenter_->FormShow();
    for (int i = 0; i < ControlCount; ++i) ControlChanged(static_cast<ControlId>(i));
    return true;
}

HWND Win32OptionsDialog::MakePage(int templateId, HWND parent) {
    if (parent == nullptr) return nullptr;
    return ::CreateDialogParamW(Instance(), MAKEINTRESOURCEW(templateId), parent, &Procedure,
                                reinterpret_cast<LPARAM>(this));
}

void Win32OptionsDialog::FindControls(HWND page) {
    for (int i = 0; i < ControlCount; ++i) {
        const int resourceId = ResourceIdOf(static_cast<ControlId>(i));
        HWND& window = windows_[static_cast<std::size_t>(i)];
        if (resourceId != 0 && window == nullptr) window = ::GetDlgItem(page, resourceId);
    }
}

void Win32OptionsDialog::SetUpControls() {
    const int dpi = ScreenDpi();

    // The required population in bold 20-pixel digits.
    LOGFONTW figure{};
    const auto dialogFont = reinterpret_cast<HFONT>(::SendMessageW(dialog_, WM_GETFONT, 0, 0));
    if (dialogFont != nullptr) ::GetObjectW(dialogFont, sizeof figure, &figure);
    figure.lfHeight = -::MulDiv(20, dpi, 96);
    figure.lfWidth = 0;
    figure.lfWeight = FW_BOLD;
    figureFont_ = ::CreateFontIndirectW(&figure);
    ::SendMessageW(Control(C::RequiredPopulationLabel), WM_SETFONT, reinterpret_cast<WPARAM>(figureFont_), FALSE);

    // The species picture: 16 x 16 shown at twice its size.
    const int pictureSide = ::MulDiv(32, dpi, 96);
    ::SetWindowPos(Control(C::SpeciesPicture), nullptr, 0, 0, pictureSide, pictureSide,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Twelve species fit the dropped-down selector.
    ::SendMessageW(Control(C::SpeciesSelector), CB_SETMINVISIBLE, 12, 0);

    const struct {
        ControlId slider;
        int tickEvery;
    } ticks[] = {{C::SimulationSpeedSlider, 1},
                 {C::ScrollSpeedSlider, 2},
                 {C::MetabolismSlider, 2},
                 {C::MinEnergySlider, 50},
                 {C::MaxEnergySlider, 50}};
    for (const auto& t : ticks) ::SendMessageW(Control(t.slider), TBM_SETTICFREQ, static_cast<WPARAM>(t.tickEvery), 0);

    for (int i = 0; i < ControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        if (KindOf(id) == ControlKind::SpinEdit && Control(id) != nullptr) FilterSpinEditKeys(Control(id));
    }

    const struct {
        ControlId button;
        LPCWSTR icon;
    } glyphs[] = {{C::AboutButton, MAKEINTRESOURCEW(32516)},  // IDI_INFORMATION, wide
                  {C::HelpButton, MAKEINTRESOURCEW(32514)}};  // IDI_QUESTION
    const int iconSide = ::GetSystemMetrics(SM_CXSMICON);
    for (const auto& g : glyphs) {
        const HANDLE icon = ::LoadImageW(nullptr, g.icon, IMAGE_ICON, iconSide, iconSide, LR_SHARED);
        if (icon != nullptr) ::SendMessageW(Control(g.button), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
    }
    AddToolTips();
}

void Win32OptionsDialog::AddToolTips() {
    toolTips_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog_, nullptr,
                                  Instance(), nullptr);
    if (toolTips_ == nullptr) return;
    const struct {
        ControlId button;
        const wchar_t* hint;
    } hints[] = {{C::AboutButton, L"About Box"},
                 {C::HelpButton, L"Help (F1)"},
                 {C::DefaultsButton, L"Restore default settings"},
                 {C::OkButton, L"Accept setting changes"},
                 {C::CancelButton, L"Discard changes"}};
    for (const auto& h : hints) {
        TTTOOLINFOW tool{};
        // The size every version of the common controls takes.
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = dialog_;
        tool.uId = reinterpret_cast<UINT_PTR>(Control(h.button));
        tool.lpszText = const_cast<wchar_t*>(h.hint);
        ::SendMessageW(toolTips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

// ---- running -------------------------------------------------------------------

void Win32OptionsDialog::Run() {
    if (dialog_ == nullptr) return;
    ::ShowWindow(dialog_, SW_SHOW);
    ::SetForegroundWindow(dialog_);
    MSG message;
    while (!closed_) {
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0) ::PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (PreTranslate(message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

bool Win32OptionsDialog::PreTranslate(MSG& message) {
    if (dialog_ == nullptr) return false;
    // Every access key goes to the one table: the dialog manager's own
    // search would take turns between equal letters and reach Defaults.
    if (const char key = AccessKeyOf(message); key != 0 && !closed_ && presenter_->UserAccessKey(key)) return true;
    return ::IsDialogMessageW(dialog_, &message) != FALSE;
}

char Win32OptionsDialog::AccessKeyOf(const MSG& message) const {
    if (message.message != WM_SYSCHAR && message.message != WM_CHAR) return 0;
    if (message.hwnd != dialog_ && ::IsChild(dialog_, message.hwnd) == FALSE) return 0;
    const WPARAM c = message.wParam;
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter) return 0;
    if (message.message == WM_CHAR) {
        // Without Alt, a letter is an access key only where the focus takes
        // no typing (buttons, check boxes, sliders), as the dialog manager
        // has it.
        MSG copy = message;
        const LRESULT code =
            ::SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&copy));
        if ((code & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) != 0) return 0;
    }
    return static_cast<char>(c);
}

// ---- the user's actions -----------------------------------------------------------

INT_PTR CALLBACK Win32OptionsDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        ::SetWindowLongPtrW(window, DWLP_USER, lParam);
        return TRUE;
    }
    if (message == WM_MEASUREITEM) {
        // Sent while the page is being made, before it knows its view.
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = static_cast<UINT>(SpeciesItemHeight(window));
        return TRUE;
    }
    auto* self = reinterpret_cast<Win32OptionsDialog*>(::GetWindowLongPtrW(window, DWLP_USER));
    if (self == nullptr) return FALSE;
    // No exception may cross the system's frames.
    try {
        return self->Handle(window, message, wParam, lParam);
    } catch (...) {
        return FALSE;
    }
}

INT_PTR Win32OptionsDialog::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            return TRUE;
        case WM_HSCROLL:
            if (lParam != 0) OnScroll(reinterpret_cast<HWND>(lParam));
            return TRUE;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->code != static_cast<UINT>(TCN_SELCHANGE)) return FALSE;
            if (const auto id = ControlOfResource(static_cast<int>(header->idFrom))) OnTabChanged(*id);
            return TRUE;
        }
        case WM_DRAWITEM:
            OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_CLOSE:
            // The close box counts as Cancel.
            if (window != dialog_) return FALSE;
            if (!closed_) presenter_->UserClick(C::CancelButton);
            return TRUE;
        case WM_HELP:
            if (window != dialog_) return FALSE;
            if (!closed_) presenter_->UserClick(C::HelpButton);
            return TRUE;
        default:
            return FALSE;
    }
}

void Win32OptionsDialog::OnCommand(int resourceId, int code, HWND control) {
    if (syncing_ || closed_ || control == nullptr) return;
    const auto id = ControlOfResource(resourceId);
    if (!id) return;
    TFmEvoOptions& p = *presenter_;
    switch (KindOf(*id)) {
        case ControlKind::Button:
            if (code == BN_CLICKED) p.UserClick(*id);
            break;
        case ControlKind::CheckBox:
            if (code == BN_CLICKED) p.UserSetChecked(*id, ::SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED);
            break;
        case ControlKind::SpinEdit:
            if (code == EN_CHANGE) p.UserSetSpinText(*id, WindowText(control));
            if (code == EN_KILLFOCUS) p.UserLeaveSpin(*id);
            break;
        case ControlKind::Edit:
            if (code == EN_CHANGE) p.UserSetText(*id, WindowText(control));
            break;
        case ControlKind::DropDown: {
            // A pick is taken when the list closes on it, or at once when
            // the arrow keys change a closed list.
            const bool picked =
                code == CBN_SELENDOK || (code == CBN_SELCHANGE && !::SendMessageW(control, CB_GETDROPPEDSTATE, 0, 0));
            if (!picked) break;
            const int index = static_cast<int>(::SendMessageW(control, CB_GETCURSEL, 0, 0));
            // Picking the item already shown is no change.
            if (index != p.State(*id).ItemIndex) p.UserSelectItem(*id, index);
            break;
        }
        case ControlKind::List: {
            if (code != LBN_SELCHANGE) break;
            const int count = static_cast<int>(::SendMessageW(control, LB_GETCOUNT, 0, 0));
            std::vector<int> rows;
            for (int i = 0; i < count; ++i) {
                if (::SendMessageW(control, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0) rows.push_back(i);
            }
            p.UserSetSelection(*id, rows);
            break;
        }
        default:
            break;
    }
}

void Win32OptionsDialog::OnScroll(HWND control) {
    if (syncing_ || closed_) return;
    const auto id = ControlOfResource(::GetDlgCtrlID(control));
    if (!id || KindOf(*id) != ControlKind::Slider) return;
    presenter_->UserSetPosition(*id, static_cast<int>(::SendMessageW(control, TBM_GETPOS, 0, 0)));
}

void Win32OptionsDialog::OnTabChanged(ControlId id) {
    TabPages* pages = PagesOf(id);
    if (pages == nullptr) return;
    if (!closed_) presenter_->UserSelectPage(id, pages->Selected());
    // The page the presenter shows, which is the one picked.
    ControlChanged(id);
}

TabPages* Win32OptionsDialog::PagesOf(ControlId id) {
    switch (id) {
        case C::DialogTabs:
            return &dialogTabs_;
        case C::SaverOptionTabs:
            return &saverOptionTabs_;
        case C::SpeciesTabs:
            return &speciesTabs_;
        default:
            return nullptr;
    }
}

void Win32OptionsDialog::OnDrawItem(const DRAWITEMSTRUCT& item) {
    const auto id = ControlOfResource(static_cast<int>(item.CtlID));
    if (!id) return;
    const ControlState& state = presenter_->State(*id);
    switch (KindOf(*id)) {
        case ControlKind::ColorSwatch:
            DrawSwatch(item, state.Color);
            break;
        case ControlKind::Picture:
            DrawPictureBox(item, state.Picture, pictures_);
            break;
        case ControlKind::DropDown:
        case ControlKind::List: {
            const int row = static_cast<int>(item.itemID);
            if (row < 0 || row >= static_cast<int>(state.Items.size())) {
                DrawSpeciesItem(item, std::wstring(), -1, pictures_);
                break;
            }
            const ListItem& entry = state.Items[static_cast<std::size_t>(row)];
            DrawSpeciesItem(item, WideFromUtf8(entry.Text), presenter_->ItemPicture(entry), pictures_);
            break;
        }
        default:
            break;
    }
}

// ---- showing the presenter's states -----------------------------------------------

void Win32OptionsDialog::ShowItems(ControlId id) {
    // Entries that keep their texts stay, so a list keeps its scroll
    // position and a drop-down is not rebuilt under the user's pick.
    const ControlState& state = presenter_->State(id);
    const HWND control = Control(id);
    const bool comboBox = KindOf(id) == ControlKind::DropDown;
    const int count = static_cast<int>(state.Items.size());
    const int shown = static_cast<int>(::SendMessageW(control, comboBox ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
    bool same = shown == count;
    for (int i = 0; same && i < count; ++i) {
        same = ItemText(control, comboBox, i) == WideFromUtf8(state.Items[static_cast<std::size_t>(i)].Text);
    }
    ::SendMessageW(control, WM_SETREDRAW, FALSE, 0);
    if (!same) {
        ::SendMessageW(control, comboBox ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
        for (const ListItem& item : state.Items) {
            const std::wstring text = WideFromUtf8(item.Text);
            ::SendMessageW(control, comboBox ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
    }
    if (comboBox) {
        ::SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(state.ItemIndex), 0);
    } else {
        for (int i = 0; i < count; ++i) {
            ::SendMessageW(control, LB_SETSEL, state.Items[static_cast<std::size_t>(i)].Selected ? TRUE : FALSE, i);
        }
    }
    ::SendMessageW(control, WM_SETREDRAW, TRUE, 0);
    // The pictures may have changed with the same texts.
    ::InvalidateRect(control, nullptr, TRUE);
}

void Win32OptionsDialog::ControlChanged(ControlId id) {
    const HWND control = Control(id);
    if (control == nullptr) return;
    const ControlState& state = presenter_->State(id);
    const bool wasSyncing = syncing_;
    syncing_ = true;
    const ControlInfo& info = Info(id);
    if ((::IsWindowEnabled(control) != FALSE) != state.Enabled) ::EnableWindow(control, state.Enabled);
    if (info.CanHide) ::ShowWindow(control, state.Visible ? SW_SHOWNA : SW_HIDE);
    switch (info.Kind) {
        case ControlKind::PageControl:
            if (TabPages* pages = PagesOf(id)) pages->Show(state.Position);
            break;
        case ControlKind::CheckBox:
            ::SendMessageW(control, BM_SETCHECK, state.Checked ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
        case ControlKind::Label:
            if (info.ShowsText) ::SetWindowTextW(control, WideFromUtf8(state.Text).c_str());
            break;
        case ControlKind::ColorSwatch:
        case ControlKind::Picture:
            ::InvalidateRect(control, nullptr, TRUE);
            break;
        case ControlKind::Slider:
            ::SendMessageW(control, TBM_SETRANGEMIN, FALSE, state.Min);
            ::SendMessageW(control, TBM_SETRANGEMAX, FALSE, state.Max);
            ::SendMessageW(control, TBM_SETPOS, TRUE, state.Position);
            break;
        case ControlKind::SpinEdit: {
            const HWND arrows = ::GetDlgItem(::GetParent(control), ::GetDlgCtrlID(control) + IDC_UPDOWN_OFFSET);
            if (arrows != nullptr) {
                ::EnableWindow(arrows, state.Enabled);
                ::SendMessageW(arrows, UDM_SETRANGE32, static_cast<WPARAM>(state.Unlimited() ? INT_MIN : state.Min),
                               static_cast<LPARAM>(state.Unlimited() ? INT_MAX : state.Max));
            }
            if (WindowText(control) != state.Text) ::SetWindowTextW(control, WideFromUtf8(state.Text).c_str());
            break;
        }
        case ControlKind::Edit:
            ::SendMessageW(control, EM_LIMITTEXT, static_cast<WPARAM>(state.MaxLength > 0 ? state.MaxLength : 0), 0);
            if (WindowText(control) != state.Text) ::SetWindowTextW(control, WideFromUtf8(state.Text).c_str());
            break;
        case ControlKind::DropDown:
        case ControlKind::List:
            ShowItems(id);
            break;
        default:
            break;
    }
    syncing_ = wasSyncing;
}

void Win32OptionsDialog::FocusControl(ControlId id) {
    // As Tab moves the focus: an edit's text is selected, and the default
    // button's look follows the focus.
    if (const HWND control = Control(id))
        ::SendMessageW(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}

// ---- services --------------------------------------------------------------------

TColor Win32OptionsDialog::SelectColor(TColor color) {
    CHOOSECOLORW choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = dialog_;
    choose.rgbResult = GdiColor(color);
    choose.lpCustColors = customColors_.data();
    choose.Flags = CC_RGBINIT | CC_ANYCOLOR;
    // A colour reference is a colour value: 0x00BBGGRR.
    return ::ChooseColorW(&choose) ? static_cast<TColor>(choose.rgbResult & 0xFFFFFF) : color;
}

bool Win32OptionsDialog::ChoosePicture(PictureChooser& chooser) {
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(dialog_, WM_GETFONT, 0, 0));
    Win32PictureChooser window(chooser, pictures_, font);
    return window.Run(dialog_);
}

void Win32OptionsDialog::ShowNotice(const std::string& text) {
    ::MessageBoxW(dialog_, WideFromUtf8(text).c_str(), Title, MB_OK | MB_ICONINFORMATION);
}

void Win32OptionsDialog::ShowHelp() {
    if (services_.ShowHelp) {
        services_.ShowHelp(dialog_);
    } else {
        ::MessageBeep(MB_OK);
    }
}

void Win32OptionsDialog::ShowAbout() {
    if (services_.ShowAbout) {
        services_.ShowAbout(dialog_);
    } else {
        ::MessageBeep(MB_OK);
    }
}

void Win32OptionsDialog::CloseDialog(bool) {
    // OK and Cancel both end the run; the settings are saved after it.
    closed_ = true;
    ::ShowWindow(dialog_, SW_HIDE);
}

}  // namespace tavones
