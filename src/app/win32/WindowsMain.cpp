#include "app/win32/WindowsMain.h"

#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include <memory>
#include <vector>

#include "app/Program.h"
#include "app/win32/Win32FrontEnd.h"
#include "app/win32/WindowsHostSystem.h"
#include "gfx/win32/WideText.h"

namespace tavones {
namespace {

// The command line as UTF-8 arguments (the narrow argv would lose what the
// code page cannot hold).
std::vector<std::string> Arguments() {
    std::vector<std::string> arguments;
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr) return arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(Utf8FromWide(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

}  // namespace

int RunWindowsProgram(const std::string& programName, std::FILE* out, std::FILE* err) {
    std::vector<std::string> arguments = Arguments();
    if (arguments.empty()) arguments.push_back(programName);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    WindowsHostSystem host(programName);
    Win32FrontEnd frontEnd(host);
    const int status =
        RunProgram(static_cast<int>(arguments.size()), argv.data(), host, &frontEnd, ProgramStreams{out, err});
    std::fflush(out);
    std::fflush(err);
    return status;
}

}  // namespace tavones
