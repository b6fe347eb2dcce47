#include "about/win32/Win32AboutBox.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "about/MakerDetails.h"
#include "about/win32/AboutBoxResource.h"
#include "gfx/win32/GdiFontSet.h"
#include "gfx/win32/ProgramIcon.h"
#include "gfx/win32/WideText.h"

namespace tavones {
namespace {

// The design's sizes, in layout pixels.
constexpr int kClientWidth = 398;
constexpr int kClientHeight = 410;
constexpr int kDefaultFontPixels = 14;
constexpr POINT kPanelOrigin{12, 5};
constexpr POINT kGroupBoxOrigin{2, 100};  // in the panel

constexpr COLORREF kNavy = RGB(0x00, 0x00, 0x80);
constexpr COLORREF kRed = RGB(0xFF, 0x00, 0x00);
constexpr COLORREF kGreen = RGB(0x00, 0x80, 0x00);
constexpr COLORREF kBlack = RGB(0x00, 0x00, 0x00);

// The design's symbol face; where it is missing (it is not everywhere), the
// dialog face shows the same two symbols from Unicode.
const wchar_t* const kSymbolFace = L"Wingdings";

// The system's cursors by number: IDC_* are narrow names in a build without UNICODE.
HCURSOR SystemCursor(WORD id) { return ::LoadCursorW(nullptr, MAKEINTRESOURCEW(id)); }
constexpr WORD kArrowCursor = 32512;
constexpr WORD kWaitCursor = 32514;
constexpr WORD kHandCursor = 32649;

int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool FaceExists(const wchar_t* face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    ::lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    const HDC screen = ::GetDC(nullptr);
    ::EnumFontFamiliesExW(screen, &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
    ::ReleaseDC(nullptr, screen);
    return found;
}

RECT InPanel(int left, int top, int width, int height) {
    return {kPanelOrigin.x + left, kPanelOrigin.y + top, kPanelOrigin.x + left + width, kPanelOrigin.y + top + height};
}

RECT InGroupBox(int left, int top, int width, int height) {
    return InPanel(kGroupBoxOrigin.x + left, kGroupBoxOrigin.y + top, width, height);
}

}  // namespace

Win32AboutBox::Win32AboutBox(HWND owner, AboutServices& services)
    : presenter_(*this, services), dialogFace_(DialogFaceName()) {
    symbolFace_ = FaceExists(kSymbolFace) ? kSymbolFace : dialogFace_;
    BuildLayout();
    ::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_ABOUTBOX), owner, DialogProc,
                         reinterpret_cast<LPARAM>(this));
    if (dialog_ == nullptr) throw std::runtime_error("the about box cannot be made");
    SetProgramIcon(dialog_);

    const MakerDetails& maker = kMakerDetails;
    const auto setText = [this](int id, std::string_view text) {
        ::SetDlgItemTextW(dialog_, id, WideFromUtf8(text).c_str());
    };
    setText(IDC_WRITTENBY, maker.authorLine);
    setText(IDC_COMPANY, maker.noticeLine);
    setText(IDC_LABEL1, maker.makerName);
    setText(IDC_VOICE, maker.voiceLine);
    setText(IDC_FAX, maker.mobileLine);
    setText(IDC_EMAIL, maker.supportAddress);
    setText(IDC_LABEL4, maker.webAddress);
    setText(IDC_ORIGIN, maker.originLine);
    const bool wingdings = symbolFace_ == kSymbolFace;
    ::SetDlgItemTextW(dialog_, IDC_PHONESYM, wingdings ? L"(" : L"\u260E");
    ::SetDlgItemTextW(dialog_, IDC_MAILSYM, wingdings ? L"*" : L"\u2709");

    for (Placed& placed : placed_) {
        if (placed.sizesToText) {
            SizeToText(placed);
        } else if (placed.id == IDC_WRITTENBY || placed.id == IDC_COMPANY || placed.id == IDC_LABEL1) {
            // The design's heights were made for a face with less leading
            // than today's dialog faces: a line is never cut at the bottom.
            placed.design.bottom =
                placed.design.top + std::max<LONG>(placed.design.bottom - placed.design.top, LineHeight(placed));
        }
    }
    Relayout();
}

int Win32AboutBox::LineHeight(const Placed& placed) {
    const HDC dc = ::GetDC(dialog_);
    const HGDIOBJ old =
        ::SelectObject(dc, Font(placed.face, placed.fontPixels, placed.bold, placed.italic, placed.underline));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(dialog_, dc);
    return metrics.tmHeight;
}

Win32AboutBox::~Win32AboutBox() {
    if (dialog_ != nullptr) ::DestroyWindow(dialog_);
    for (const auto& entry : fonts_) ::DeleteObject(entry.second);
}

void Win32AboutBox::BuildLayout() {
    // Width 0: the label sizes itself to its text.
    const auto label = [this](int id, RECT design, int fontPixels, bool bold, COLORREF colour) {
        placed_.push_back({id, design, fontPixels > 0 ? fontPixels : kDefaultFontPixels, bold, false, false, colour,
                           Face::Dialog, design.right == design.left});
    };
    const auto atPanel = [](int left, int top, int width, int height) { return InPanel(left, top, width, height); };
    label(IDC_PANEL, atPanel(0, 0, 374, 364), 0, true, kBlack);
    label(IDC_GROUPBOX1, InGroupBox(0, 0, 370, 69), 0, true, kBlack);
    label(IDC_PROGRAMICON, atPanel(5, 7, 96, 96), 0, true, kBlack);
    placed_.back().sizesToText = false;
    label(IDC_PRODUCTNAME, atPanel(0, 10, 0, 36), 30, true, kNavy);
    label(IDC_VERSION, atPanel(0, 76, 0, 16), 0, true, kBlack);
    label(IDC_VERCOMMENT, InGroupBox(8, 15, 354, 50), 13, false, kBlack);
    label(IDC_WRITTENBY, atPanel(106, 170, 161, 16), 15, true, kBlack);
    label(IDC_COMPANY, atPanel(114, 195, 144, 20), 18, true, kRed);
    label(IDC_LABEL1, atPanel(117, 220, 139, 20), 18, true, kRed);
    label(IDC_PHONESYM, atPanel(22, 246, 0, 0), 27, false, kBlack);
    placed_.back().face = Face::Symbol;
    label(IDC_VOICE, atPanel(108, 245, 0, 0), 0, true, kBlack);
    label(IDC_FAX, atPanel(115, 268, 0, 0), 0, true, kBlack);
    label(IDC_MAILSYM, atPanel(22, 278, 0, 0), 27, false, kBlack);
    placed_.back().face = Face::Symbol;
    label(IDC_EMAIL, atPanel(87, 292, 0, 0), 0, true, kBlack);
    // The design's "Technical" face is nowhere to be had: the dialog face,
    // bold and slanted, stands in.
    label(IDC_LABEL2, atPanel(16, 307, 0, 0), 23, true, kGreen);
    placed_.back().italic = true;
    label(IDC_LABEL4, atPanel(103, 315, 0, 0), 15, true, kGreen);
    placed_.back().underline = true;
    label(IDC_ORIGIN, atPanel(29, 338, 0, 0), 0, true, kBlack);
    label(IDOK, {151, 374, 151 + 95, 374 + 30}, 0, true, kBlack);
}

Win32AboutBox::Placed& Win32AboutBox::Find(int id) {
    return const_cast<Placed&>(static_cast<const Win32AboutBox*>(this)->Find(id));
}

const Win32AboutBox::Placed& Win32AboutBox::Find(int id) const {
    // Every control is in the layout from construction on.
    return *FindOrNull(id);
}

const Win32AboutBox::Placed* Win32AboutBox::FindOrNull(int id) const {
    for (const Placed& placed : placed_) {
        if (placed.id == id) return &placed;
    }
    return nullptr;
}

HFONT Win32AboutBox::Font(Face face, int pixels, bool bold, bool italic, bool underline) {
    const FontKey key{face, pixels, bold, italic, underline};
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    LOGFONTW font{};
    font.lfHeight = -pixels;  // the character's height, as the design gives its sizes
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = italic ? TRUE : FALSE;
    font.lfUnderline = underline ? TRUE : FALSE;
    font.lfCharSet = face == Face::Symbol && symbolFace_ == kSymbolFace ? SYMBOL_CHARSET : DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    ::lstrcpynW(font.lfFaceName, (face == Face::Symbol ? symbolFace_ : dialogFace_).c_str(), LF_FACESIZE);
    const HFONT made = ::CreateFontIndirectW(&font);
    if (made != nullptr) fonts_.emplace(key, made);
    return made;
}

std::wstring Win32AboutBox::ControlText(int id) const {
    const HWND control = ::GetDlgItem(dialog_, id);
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

void Win32AboutBox::SizeToText(Placed& placed) {
    // Measured at the layout's scale: the design sizes labels in its pixels.
    const HFONT font = Font(placed.face, placed.fontPixels, placed.bold, placed.italic, placed.underline);
    const std::wstring text = ControlText(placed.id);
    const HDC dc = ::GetDC(dialog_);
    const HGDIOBJ old = ::SelectObject(dc, font);
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    // A slanted or wide last glyph reaches past its advance: keep it whole.
    ABC last{};
    if (!text.empty() && ::GetCharABCWidthsW(dc, text.back(), text.back(), &last) && last.abcC < 0)
        size.cx += -last.abcC;
    ::SelectObject(dc, old);
    ::ReleaseDC(dialog_, dc);
    placed.design.right = placed.design.left + size.cx;
    placed.design.bottom = placed.design.top + std::max<LONG>(placed.design.bottom - placed.design.top,
                                                              std::max<LONG>(size.cy, metrics.tmHeight));
}

int Win32AboutBox::Scaled(int value) const { return static_cast<int>(std::lround(value * scale_)); }

void Win32AboutBox::Place(const Placed& placed) {
    const HWND control = ::GetDlgItem(dialog_, placed.id);
    const RECT& d = placed.design;
    const int left = Scaled(d.left);
    const int top = Scaled(d.top);
    ::MoveWindow(control, left, top, Scaled(d.right) - left, Scaled(d.bottom) - top, TRUE);
    const HFONT font =
        Font(placed.face, std::max(1, Scaled(placed.fontPixels)), placed.bold, placed.italic, placed.underline);
    ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void Win32AboutBox::Relayout() {
    RECT frame{0, 0, Scaled(kClientWidth), Scaled(kClientHeight)};
    ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongPtrW(dialog_, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(::GetWindowLongPtrW(dialog_, GWL_EXSTYLE)));
    ::SetWindowPos(dialog_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const Placed& placed : placed_) Place(placed);
}

int Win32AboutBox::CentredId(CentredLabel label) {
    return label == CentredLabel::ProductName ? IDC_PRODUCTNAME : IDC_VERSION;
}

void Win32AboutBox::SetPicture(const Bitmap& picture) {
    picture_ = picture;
    ::InvalidateRect(::GetDlgItem(dialog_, IDC_PROGRAMICON), nullptr, TRUE);
}

int Win32AboutBox::ProgramIconRight() const { return Find(IDC_PROGRAMICON).design.right - kPanelOrigin.x; }

int Win32AboutBox::PanelClientWidth() const {
    const RECT& panel = Find(IDC_PANEL).design;
    return panel.right - panel.left;
}

int Win32AboutBox::GroupBoxClientWidth() const {
    const RECT& box = Find(IDC_GROUPBOX1).design;
    return box.right - box.left;
}

int Win32AboutBox::ClientWidth() const { return kClientWidth; }

void Win32AboutBox::SetLabelText(CentredLabel label, const std::string& text) {
    Placed& placed = Find(CentredId(label));
    ::SetDlgItemTextW(dialog_, placed.id, WideFromUtf8(text).c_str());
    SizeToText(placed);
    Place(placed);
}

std::string Win32AboutBox::LabelText(CentredLabel label) const { return Utf8FromWide(ControlText(CentredId(label))); }

int Win32AboutBox::LabelWidth(CentredLabel label) const {
    const RECT& design = Find(CentredId(label)).design;
    return design.right - design.left;
}

void Win32AboutBox::SetLabelLeft(CentredLabel label, int left) {
    Placed& placed = Find(CentredId(label));
    const LONG width = placed.design.right - placed.design.left;
    placed.design.left = kPanelOrigin.x + left;
    placed.design.right = placed.design.left + width;
    Place(placed);
}

void Win32AboutBox::SetCaption(const std::string& caption) { ::SetWindowTextW(dialog_, WideFromUtf8(caption).c_str()); }

void Win32AboutBox::SetComment(const std::string& text, int left, int top, int width) {
    // A lone carriage return breaks the line in the design; a static
    // control breaks it at CR LF.
    std::wstring shown;
    for (const wchar_t c : WideFromUtf8(text)) {
        if (c == L'\n' && !shown.empty() && shown.back() == L'\r') continue;
        shown += c == L'\r' || c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
    }
    ::SetDlgItemTextW(dialog_, IDC_VERCOMMENT, shown.c_str());
    Placed& placed = Find(IDC_VERCOMMENT);
    const LONG height = placed.design.bottom - placed.design.top;
    placed.design = InGroupBox(left, top, width, height);
    Place(placed);
}

bool Win32AboutBox::IsShowing() const { return ::IsWindowVisible(dialog_) != 0; }

void Win32AboutBox::BringToFront() { ::SetForegroundWindow(dialog_); }

void Win32AboutBox::CentreOnDesktop() {
    const HWND owner = ::GetWindow(dialog_, GW_OWNER);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!::GetMonitorInfoW(::MonitorFromWindow(owner != nullptr ? owner : dialog_, MONITOR_DEFAULTTOPRIMARY), &monitor))
        return;
    RECT frame{};
    ::GetWindowRect(dialog_, &frame);
    const RECT& work = monitor.rcWork;
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    ::SetWindowPos(dialog_, nullptr, work.left + (work.right - work.left - width) / 2,
                   work.top + (work.bottom - work.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

AboutBoxView::ModalResult Win32AboutBox::ShowModal() {
    // Before the first paint, so the box never shows at the wrong size.
    presenter_.FormActivate();
    CentreOnDesktop();
    const HWND owner = ::GetWindow(dialog_, GW_OWNER);
    const bool disableOwner = owner != nullptr && ::IsWindowEnabled(owner);
    if (disableOwner) ::EnableWindow(owner, FALSE);
    ended_.reset();
    ::ShowWindow(dialog_, SW_SHOW);
    ::SetFocus(::GetDlgItem(dialog_, IDOK));
    while (!ended_) {
        MSG message;
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // The program is ending: leave the quit for the loop outside.
            if (got == 0) ::PostQuitMessage(static_cast<int>(message.wParam));
            ended_ = ModalResult::None;
            break;
        }
        if (!::IsDialogMessageW(dialog_, &message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    // The owner first, so it takes the activation back when the box goes.
    if (disableOwner) ::EnableWindow(owner, TRUE);
    ::ShowWindow(dialog_, SW_HIDE);
    return *ended_;
}

void Win32AboutBox::Hide() { ::ShowWindow(dialog_, SW_HIDE); }

int Win32AboutBox::LayoutPixelsPerInch() const {
    // Win32 places the controls at the layout's pixels itself and never
    // scales them to the screen: there is nothing to undo.
    return ScreenPixelsPerInch();
}

int Win32AboutBox::ScreenPixelsPerInch() const {
    const HDC screen = ::GetDC(nullptr);
    const int perInch = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return perInch;
}

void Win32AboutBox::ScaleBy(int multiplier, int divisor) {
    if (multiplier <= 0 || divisor <= 0) return;
    scale_ = scale_ * multiplier / divisor;
    Relayout();
}

void Win32AboutBox::SetWaitCursor(bool waiting) {
    waiting_ = waiting;
    ::SetCursor(SystemCursor(waiting ? kWaitCursor : kArrowCursor));
}

void Win32AboutBox::DrawPicture(const DRAWITEMSTRUCT& item) const {
    const RECT& rect = item.rcItem;
    ::FillRect(item.hDC, &rect, ::GetSysColorBrush(COLOR_BTNFACE));
    if (picture_.Empty()) return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = picture_.Stride();
    info.bmiHeader.biHeight = -picture_.Height();  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // Stretched by nearest pixel, as the picture's pixels are drawn to be seen.
    ::SetStretchBltMode(item.hDC, COLORONCOLOR);
    ::StretchDIBits(item.hDC, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, 0, 0,
                    picture_.Width(), picture_.Height(), picture_.Row(0), &info, DIB_RGB_COLORS, SRCCOPY);
}

INT_PTR CALLBACK Win32AboutBox::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* created = reinterpret_cast<Win32AboutBox*>(lParam);
        ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        created->dialog_ = dialog;
        return TRUE;
    }
    auto* self = reinterpret_cast<Win32AboutBox*>(::GetWindowLongPtrW(dialog, DWLP_USER));
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(dialog, DWLP_USER, 0);
        if (self != nullptr) self->dialog_ = nullptr;
        return FALSE;
    }
    if (self == nullptr) return FALSE;
    // Nothing may leave a dialog procedure by an exception; the report's own
    // ending (cursor back, beep) has run by then.
    try {
        return self->Handle(message, wParam, lParam);
    } catch (const std::exception&) {
        return FALSE;
    }
}

INT_PTR Win32AboutBox::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CTLCOLORDLG:
            return reinterpret_cast<INT_PTR>(::GetSysColorBrush(COLOR_BTNFACE));
        case WM_CTLCOLORSTATIC: {
            const auto dc = reinterpret_cast<HDC>(wParam);
            const Placed* placed = FindOrNull(::GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
            ::SetTextColor(dc, placed != nullptr ? placed->colour : kBlack);
            ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<INT_PTR>(::GetSysColorBrush(COLOR_BTNFACE));
        }
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item->CtlID != IDC_PROGRAMICON) return FALSE;
            DrawPicture(*item);
            return TRUE;
        }
        case WM_SETCURSOR: {
            const auto over = reinterpret_cast<HWND>(wParam);
            const bool link = over == ::GetDlgItem(dialog_, IDC_EMAIL) || over == ::GetDlgItem(dialog_, IDC_LABEL4);
            if (!waiting_ && !link) return FALSE;
            ::SetCursor(SystemCursor(waiting_ ? kWaitCursor : kHandCursor));
            ::SetWindowLongPtrW(dialog_, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE) presenter_.FormActivate();
            return FALSE;
        case WM_CLOSE:
            // The close box (or Alt+F4) dismisses the box without OK.
            ended_ = ModalResult::None;
            return TRUE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK:
                    ended_ = ModalResult::Ok;
                    return TRUE;
                case IDCANCEL:
                    // Esc: the box has no cancel button, so it does nothing.
                    return TRUE;
                case IDC_EMAIL:
                    // A double-click's first click has already acted.
                    if (HIWORD(wParam) == STN_CLICKED) presenter_.LblEmailClick();
                    return TRUE;
                case IDC_LABEL4:
                    if (HIWORD(wParam) == STN_CLICKED) presenter_.Label4DblClick();
                    return TRUE;
                default:
                    return FALSE;
            }
        default:
            return FALSE;
    }
}

}  // namespace tavones
