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

// Runs `act` on a second thread once the box shows, while this thread runs
// the box's modal loop; `act` ends the box.
AboutBoxView::ModalResult ShowWhile(Win32AboutBox& box, const std::function<void(HWND)>& act) {
    const HWND dialog = box.Handle();
    std::thread driver([dialog, &act] {
        for (int i = 0; i < 200 && !::IsWindowVisible(dialog); ++i) std::this_thread::sleep_for(25ms);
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

// Handled messages before looking: posted input is taken in order.
void Settle() { std::this_thread::sleep_for(300ms); }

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
                            Settle();
                            shownAfterEsc = ::IsWindowVisible(dialog) != 0;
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
        Settle();
        ::PostMessageW(::GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    });
    ASSERT_EQ(services.composedMails.size(), 1u);
    EXPECT_EQ(services.composedMails[0].subject, "Re: Problem with Tavones Daro !");
    EXPECT_EQ(services.openedUrls, std::vector<std::string>{std::string(kMakerDetails.webAddress)});
    EXPECT_EQ(services.beeps, 1);
}

// The box on the screen: the picture stretched to 96 x 96 by nearest pixel,
// the navy product name and the green web address drawn where they belong.
TEST(Win32AboutBox, ShowsThePictureAndTheColouredTexts) {
    FakeAboutServices services;
    Win32AboutBox box(nullptr, services);
    const Bitmap picture = AboutPicture();
    Fill(box, picture);
    Bitmap shot;
    POINT origin{};
    ShowWhile(box, [&](HWND dialog) {
        Settle();
        RECT frame{};
        ::GetWindowRect(dialog, &frame);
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
        shot = Bitmap(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const COLORREF c = ::GetPixel(memory, x, y);
                shot.SetPixel(x, y, 0xFF000000u | GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c));
            }
        ::SelectObject(memory, old);
        ::DeleteObject(bitmap);
        ::DeleteDC(memory);
        ::ReleaseDC(nullptr, screen);
        ::PostMessageW(::GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    });
    ASSERT_FALSE(shot.Empty());
    if (const char* path = std::getenv("TAVONES_ABOUT_SCREENSHOT")) {
        std::string error;
        EXPECT_TRUE(MakeHostSystem()->Png().WritePng(shot, path, &error)) << error;
    }

    const auto at = [&](int x, int y) { return shot.Pixel(origin.x + x, origin.y + y) & 0xFFFFFFu; };
    int differing = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x)
            differing += at(17 + x, 12 + y) != (picture.Pixel(x * 64 / 96, y * 64 / 96) & 0xFFFFFFu);
    EXPECT_EQ(differing, 0) << "the picture is not shown as drawn";

    const auto count = [&](RECT rect, std::uint32_t colour) {
        int found = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) found += at(x, y) == colour;
        return found;
    };
    EXPECT_GT(count(ControlRect(box.Handle(), IDC_PRODUCTNAME), 0x000080), 100);
    EXPECT_GT(count(ControlRect(box.Handle(), IDC_LABEL4), 0x008000), 50);
    EXPECT_GT(count(ControlRect(box.Handle(), IDC_COMPANY), 0xFF0000), 30);
}

}  // namespace
}  // namespace tavones
