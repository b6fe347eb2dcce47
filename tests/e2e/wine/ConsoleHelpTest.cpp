// The console companion tavones-daro.exe in a console, as a command prompt
// starts it: what it prints lands on that console's screen.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "SaverProcess.h"

namespace tavones {
namespace {

// tavones-daro.exe, built beside the screen saver.
std::wstring CompanionPath() {
    std::wstring path = e2e::ProgramPath();
    return path.substr(0, path.find_last_of(L'\\') + 1) + L"tavones-daro.exe";
}

// Everything on the console's screen buffer, row after row.
std::wstring ScreenText() {
    const HANDLE screen = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, 0, nullptr);
    if (screen == INVALID_HANDLE_VALUE) return {};
    std::wstring text;
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (::GetConsoleScreenBufferInfo(screen, &info)) {
        text.resize(static_cast<std::size_t>(info.dwSize.X) * static_cast<std::size_t>(info.dwSize.Y));
        DWORD read = 0;
        ::ReadConsoleOutputCharacterW(screen, text.data(), static_cast<DWORD>(text.size()), COORD{0, 0}, &read);
        text.resize(read);
    }
    ::CloseHandle(screen);
    return text;
}

// A console of the test's own for the time of a test.
class OwnConsole {
public:
    OwnConsole() {
        ::FreeConsole();
        made_ = ::AllocConsole() != FALSE;
    }
    ~OwnConsole() { ::FreeConsole(); }
    OwnConsole(const OwnConsole&) = delete;
    OwnConsole& operator=(const OwnConsole&) = delete;

    bool Made() const { return made_; }

private:
    bool made_ = false;
};

TEST(ConsoleCompanion, HelpIsPrintedOnTheConsoleItRunsIn) {
    OwnConsole console;
    ASSERT_TRUE(console.Made()) << "no console: " << ::GetLastError();
    // Started as a command prompt starts a program: in the prompt's
    // console, which it shares, writing to that console.
    std::wstring line = L"\"" + CompanionPath() + L"\" --help";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(
        ::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        << ::GetLastError();
    ::CloseHandle(process.hThread);
    const DWORD waited = ::WaitForSingleObject(process.hProcess, 60000);
    DWORD status = 99;
    ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hProcess);
    ASSERT_EQ(waited, WAIT_OBJECT_0) << "still running";
    EXPECT_EQ(status, 0u);
    const std::wstring screen = ScreenText();
    EXPECT_NE(screen.find(L"Usage: tavones-daro"), std::wstring::npos) << std::string(screen.begin(), screen.end());
    EXPECT_NE(screen.find(L"--headless"), std::wstring::npos);
}

}  // namespace
}  // namespace tavones
