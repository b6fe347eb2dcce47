#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/HostSystem.h"
#include "app/Program.h"
#include "app/win32/Win32FrontEnd.h"
#include "gfx/win32/WideText.h"

namespace {

// A GUI program gets no console of its own. When its output is not already
// redirected, it writes to the console of the command line that started it,
// if any, so the long options still print their errors and --help.
void UseParentConsole() {
    const auto hasOutput = [](DWORD which) {
        const HANDLE handle = ::GetStdHandle(which);
        return handle != nullptr && handle != INVALID_HANDLE_VALUE;
    };
    if (hasOutput(STD_OUTPUT_HANDLE) && hasOutput(STD_ERROR_HANDLE)) return;
    if (!::AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!hasOutput(STD_OUTPUT_HANDLE)) std::freopen("CONOUT$", "w", stdout);
    if (!hasOutput(STD_ERROR_HANDLE)) std::freopen("CONOUT$", "w", stderr);
}

// The command line as UTF-8 arguments (the narrow argv would lose what the
// code page cannot hold).
std::vector<std::string> Arguments() {
    std::vector<std::string> arguments;
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr) return arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(tavones::Utf8FromWide(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

}  // namespace

// The saver's entry: a GUI-subsystem program, so a screen-saver host starts
// it without a console window.
int main() {
    UseParentConsole();
    std::vector<std::string> arguments = Arguments();
    if (arguments.empty()) arguments.emplace_back("Tavones Daro.scr");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::unique_ptr<tavones::HostSystem> host = tavones::MakeHostSystem();
    tavones::Win32FrontEnd frontEnd(*host);
    const int status = tavones::RunProgram(static_cast<int>(arguments.size()), argv.data(), *host, &frontEnd);
    std::fflush(stdout);
    std::fflush(stderr);
    return status;
}
