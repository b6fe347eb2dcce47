// The about box as Windows makes it, under Wine: its controls at the
// design's pixels with nothing clipped, the modal rules (OK and the close box
// end it, Esc does not, the owner waits), the links acting once per click, and
// what it looks like on the screen.
//
// TAVONES_ABOUT_SCREENSHOT=FILE.png keeps the picture of the box (the
// README's docs/windows-about.png).
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "../FakeAboutServices.h"
#include "about/AboutBoxOpening.h"
#include "about/AboutPicture.h"
#include "about/MakerDetails.h"
#include "about/win32/AboutBoxResource.h"
#include "about/win32/Win32AboutBox.h"
#include "app/HostSystem.h"
#include "gfx/Bitmap.h"
#include "gfx/PngWriter.h"

namespace tavones {
namespace {

using namespace std::chrono_literals;

// A control's rectangle in the box's client pixels.
RECT ControlRect(HWND dialog, int id) {
    RECT rect{};
    ::GetWindowRect(::GetDlgItem(dialog, id), &rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::wstring Text(HWND control) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The room the control's text needs in its own font: one line, or wrapped
// at the control's width.
SIZE TextExtent(HWND control, bool wrapped) {
    const std::wstring text = Text(control);
    const HDC dc = ::GetDC(control);
    const HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT client{};
    ::GetClientRect(control, &client);
    RECT needed{0, 0, client.right, 0};
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
                DT_CALCRECT | DT_NOPREFIX | (wrapped ? DT_WORDBREAK : DT_SINGLELINE));
    ::SelectObject(dc, old);
    ::ReleaseDC(control, dc);
    return {needed.right - needed.left, needed.bottom - needed.top};
}

void Fill(Win32AboutBox& box, const Bitmap& picture) {
    TZanAboutBox& presenter = box.Presenter();
    presenter.SetPicture(&picture);
    presenter.ArrangeTextArea();
    presenter.SetProductName(kAboutProductName);
    presenter.SetTitle(kAboutTitle);
    presenter.SetVersion(kAboutVersion);
    presenter.SetComment(AboutComment());
}

// Polls `condition` until it holds or `timeout` has passed.
bool PollUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// Runs `act` on a second thread once the box shows, while this thread runs
// the box's modal loop; `act` ends the box.
AboutBoxView::ModalResult ShowWhile(Win32AboutBox& box, const std::function<void(HWND)>& act) {
    const HWND dialog = box.Handle();
    std::thread driver([dialog, &act] {
        PollUntil([dialog] { return ::IsWindowVisible(dialog) != FALSE; }, 20s);
        act(dialog);
    });
    const AboutBoxView::ModalResult result = box.ShowModal();
    driver.join();
    return result;
}

void Click(HWND control) {
    ::PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    ::PostMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

// Waits until the box's thread has handled what was posted to `control`
// before: posted messages are taken in order, so once a pressed look posted
// after them shows, they were handled (false when the box ended first).
bool Handled(HWND control) {
    ::PostMessageW(control, BM_SETSTATE, TRUE, 0);
    const bool handled =
        PollUntil([control] { return (::SendMessageW(control, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; }, 20s);
    ::PostMessageW(control, BM_SETSTATE, FALSE, 0);
    return handled;
}

class OwnerWindow {
public:
    OwnerWindow() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = ::DefWindowProcW;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"TavonesAboutOwner";
        ::RegisterClassW(&windowClass);
        window_ = ::CreateWindowExW(0, windowClass.lpszClassName, L"Settings", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                    nullptr, nullptr, windowClass.hInstance, nullptr);
    }
    ~OwnerWindow() { ::DestroyWindow(window_); }
    OwnerWindow(const OwnerWindow&) = delete;
    OwnerWindow& operator=(const OwnerWindow&) = delete;
    HWND Handle() const { return window_; }

private:
    HWND window_ = nullptr;
};

TEST(Win32AboutBox, ControlsSitAtTheDesignsPixelsWithNothingClipped) {
    FakeAboutServices services;
    Win32AboutBox box(nullptr, services);
    const Bitmap picture = AboutPicture();
    Fill(box, picture);
    const HWND dialog = box.Handle();

    RECT client{};
    ::GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, 398);
    EXPECT_EQ(client.bottom, 410);
    EXPECT_EQ(Text(dialog), L"Tavones Daro");
    const auto expectRect = [dialog](int id, RECT expected) {
        const RECT actual = ControlRect(dialog, id);
        EXPECT_TRUE(::EqualRect(&actual, &expected)) << id << ": (" << actual.left << ", " << actual.top << ") - ("
                                                     << actual.right << ", " << actual.bottom << ")";
    };
    expectRect(IDC_PANEL, {12, 5, 386, 369});
    expectRect(IDC_PROGRAMICON, {17, 12, 113, 108});
    expectRect(IDC_GROUPBOX1, {14, 105, 384, 174});
    expectRect(IDC_VERCOMMENT, {22, 120, 376, 170});
    expectRect(IDOK, {151, 374, 246, 404});

    // Product name and version centred in the band right of the picture
    // (panel pixels 101 to 374).
    for (const int id : {IDC_PRODUCTNAME, IDC_VERSION}) {
        const RECT label = ControlRect(dialog, id);
        const int width = label.right - label.left;
        EXPECT_GT(width, 20) << id;
        EXPECT_EQ(label.left, 12 + 101 + (273 - width) / 2) << id;
    }

    // Every text fits its control and every control the panel.
    const RECT panel = ControlRect(dialog, IDC_PANEL);
    for (const int id :
         {IDC_PRODUCTNAME, IDC_VERSION, IDC_VERCOMMENT, IDC_WRITTENBY, IDC_COMPANY, IDC_LABEL1, IDC_PHONESYM, IDC_VOICE,
          IDC_FAX, IDC_MAILSYM, IDC_EMAIL, IDC_LABEL2, IDC_LABEL4, IDC_ORIGIN}) {
        const HWND control = ::GetDlgItem(dialog, id);
        const RECT rect = ControlRect(dialog, id);
        EXPECT_FALSE(Text(control).empty()) << id;
        const SIZE needed = TextExtent(control, id == IDC_VERCOMMENT);
        EXPECT_LE(needed.cx, rect.right - rect.left) << id;
        EXPECT_LE(needed.cy, rect.bottom - rect.top) << id;
        RECT inside{};
        ::IntersectRect(&inside, &rect, &panel);
        EXPECT_TRUE(::EqualRect(&inside, &rect)) << id << " leaves the panel";
    }
}

TEST(Win32AboutBox, OkAndTheCloseBoxEndItEscDoesNotAndTheOwnerWaits) {
    FakeAboutServices services;
    OwnerWindow owner;
    Win32AboutBox box(owner.Handle(), services);
    const Bitmap picture = AboutPicture();
    Fill(box, picture);

    std::atomic<bool> ownerDisabled = false;
    std::atomic<bool> shownAfterEsc = false;
    EXPECT_EQ(ShowWhile(box,
                        [&](HWND dialog) {
                            ownerDisabled = !::IsWindowEnabled(owner.Handle());
                            const HWND ok = ::GetDlgItem(dialog, IDOK);
                            ::PostMessageW(ok, WM_KEYDOWN, VK_ESCAPE, 0);
                            ::PostMessageW(ok, WM_KEYUP, VK_ESCAPE, 0);
                            shownAfterEsc = Handled(ok) && ::IsWindowVisible(dialog) != 0;
                            ::PostMessageW(ok, BM_CLICK, 0, 0);
                        }),
              AboutBoxView::ModalResult::Ok);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(shownAfterEsc);
    EXPECT_TRUE(::IsWindowEnabled(owner.Handle()));
    EXPECT_FALSE(box.IsShowing());

    EXPECT_EQ(ShowWhile(box, [](HWND dialog) { ::PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }),
              AboutBoxView::ModalResult::None);
    EXPECT_TRUE(::IsWindowEnabled(owner.Handle()));
}

TEST(Win32AboutBox, EachLinkActsOncePerClickEvenOnADoubleClick) {
    FakeAboutServices services;
    services.mailOutcome = MailOutcome::HandedOver;
    Win32AboutBox box(nullptr, services);
    const Bitmap picture = AboutPicture();
    Fill(box, picture);

    ShowWhile(box, [](HWND dialog) {
        const HWND mail = ::GetDlgItem(dialog, IDC_EMAIL);
        Click(mail);
        ::PostMessageW(mail, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(2, 2));
        ::PostMessageW(mail, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
        Click(::GetDlgItem(dialog, IDC_LABEL4));
        // The picture and the plain labels are no links.
        Click(::GetDlgItem(dialog, IDC_VOICE));
        Click(::GetDlgItem(dialog, IDC_PROGRAMICON));
        // Posted after the clicks, so taken after them.
        ::PostMessageW(::GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    });
    ASSERT_EQ(services.composedMails.size(), 1u);
    EXPECT_EQ(services.composedMails[0].subject, "Re: Problem with Tavones Daro !");
    EXPECT_EQ(services.openedUrls, std::vector<std::string>{std::string(kMakerDetails.webAddress)});
    EXPECT_EQ(services.beeps, 1);
}

// The box as the screen shows it, 0xRRGGBB, frame included; `origin` is
// where its client area starts in it.
Bitmap GrabBox(HWND dialog, POINT& origin) {
    RECT frame{};
    ::GetWindowRect(dialog, &frame);
    origin = {};
    ::ClientToScreen(dialog, &origin);
    origin.x -= frame.left;
    origin.y -= frame.top;
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const HDC screen = ::GetDC(nullptr);
    const HDC memory = ::CreateCompatibleDC(screen);
    const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY);
    Bitmap shot(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const COLORREF c = ::GetPixel(memory, x, y);
            shot.SetPixel(x, y, 0xFF000000u | GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c));
        }
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return shot;
}

// What the screen test looks for in a grabbed box.
struct BoxPixels {
    int pictureDiffering = 0;  // pixels of the stretched picture not as drawn
    int navyName = 0, greenAddress = 0, redCompany = 0;
};

BoxPixels Look(const Bitmap& shot, POINT origin, HWND dialog, const Bitmap& picture) {
    const auto at = [&](int x, int y) {
        const int sx = origin.x + x;
        const int sy = origin.y + y;
        return sx >= 0 && sy >= 0 && sx < shot.Width() && sy < shot.Height() ? shot.Pixel(sx, sy) & 0xFFFFFFu
                                                                             : 0xFFFFFFFFu;
    };
    BoxPixels found;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x)
            found.pictureDiffering += at(17 + x, 12 + y) != (picture.Pixel(x * 64 / 96, y * 64 / 96) & 0xFFFFFFu);
    const auto count = [&](RECT rect, std::uint32_t colour) {
        int n = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) n += at(x, y) == colour;
        return n;
    };
    found.navyName = count(ControlRect(dialog, IDC_PRODUCTNAME), 0x000080);
    found.greenAddress = count(ControlRect(dialog, IDC_LABEL4), 0x008000);
    found.redCompany = count(ControlRect(dialog, IDC_COMPANY), 0xFF0000);
    return found;
}

bool ShowsAll(const BoxPixels& p) {
    return p.pictureDiffering == 0 && p.navyName > 100 && p.greenAddress > 50 && p.redCompany > 30;
}

// The box on the screen: the picture stretched to 96 x 96 by nearest pixel,
// the navy product name, the green web address and the red company drawn
// where they belong, once the box has painted them.
TEST(Win32AboutBox, ShowsThePictureAndTheColouredTexts) {
    FakeAboutServices services;
    Win32AboutBox box(nullptr, services);
    const Bitmap picture = AboutPicture();
    Fill(box, picture);
    Bitmap shot;
    POINT origin{};
    BoxPixels found;
    ShowWhile(box, [&](HWND dialog) {
        PollUntil(
            [&] {
                shot = GrabBox(dialog, origin);
                found = Look(shot, origin, dialog, picture);
                return ShowsAll(found);
            },
            20s);
        ::PostMessageW(::GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    });
    ASSERT_FALSE(shot.Empty());
    if (const char* path = std::getenv("TAVONES_ABOUT_SCREENSHOT")) {
        std::string error;
        EXPECT_TRUE(MakeHostSystem()->Png().WritePng(shot, path, &error)) << error;
    }
    EXPECT_EQ(found.pictureDiffering, 0) << "the picture is not shown as drawn";
    EXPECT_GT(found.navyName, 100);
    EXPECT_GT(found.greenAddress, 50);
    EXPECT_GT(found.redCompany, 30);
}

}  // namespace
}  // namespace tavones
