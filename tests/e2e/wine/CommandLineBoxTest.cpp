// The screen saver started with no console (from Explorer, the Run box, a
// shortcut) shows what it has to say on its command line in a message box.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "SaverProcess.h"

namespace tavones {
namespace {

using namespace std::chrono_literals;
using namespace e2e;

// The message box's text: its static control carries the id 0xFFFF.
std::wstring BoxText(HWND box) {
    wchar_t text[4096] = {};
    ::GetDlgItemTextW(box, 0xFFFF, text, static_cast<int>(std::size(text)));
    return text;
}

TEST(CommandLineBox, WithoutAConsoleTheAnswersComeInAMessageBox) {
    struct Case {
        const wchar_t* arguments;
        const wchar_t* expected;
        DWORD status;
    };
    const Case cases[] = {
        {L"--version", L"Tavones Daro 1.", 0},
        {L"--help", L"--headless", 0},
        {L"--bogus", L"unknown option '--bogus'", 2},
        {L"--window", L"not available on Windows", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "arguments " << std::string(c.arguments, c.arguments + wcslen(c.arguments)));
        SaverProcess saver(c.arguments, true);
        ASSERT_TRUE(saver.Started());
        HWND box = nullptr;
        ASSERT_TRUE(PumpUntil(
            [&] {
                box = ::FindWindowW(L"#32770", L"Tavones Daro");
                return box != nullptr && !BoxText(box).empty();
            },
            60s))
            << "no message box";
        EXPECT_NE(BoxText(box).find(c.expected), std::wstring::npos);
        // The program waits for the box before it ends.
        EXPECT_TRUE(saver.Running());
        ::PostMessageW(box, WM_COMMAND, IDOK, 0);
        const std::optional<DWORD> status = saver.WaitFor(60s);
        ASSERT_TRUE(status.has_value()) << "still running after the box closed";
        EXPECT_EQ(*status, c.status);
    }
}

}  // namespace
}  // namespace tavones
