// "Tavones Daro.scr": a GUI-subsystem program, so a screen-saver host starts
// it without a console window.
#include <windows.h>

#include <cstdio>
#include <string>

#include "app/win32/WindowsMain.h"
#include "gfx/win32/WideText.h"

namespace {

bool HasHandle(DWORD which) {
    const HANDLE handle = ::GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// A temporary file that goes when it is closed, for what the run writes.
std::FILE* OpenCaptureFile() {
    wchar_t folder[MAX_PATH + 1];
    wchar_t path[MAX_PATH + 1];
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH) return nullptr;
    if (::GetTempFileNameW(folder, L"tvd", 0, path) == 0) return nullptr;
    // T: kept in memory where it can be; D: deleted when closed.
    return ::_wfopen(path, L"w+bTD");
}

std::string ReadAll(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    return text;
}

}  // namespace

int main() {
    // Output redirected to a file or a pipe (a script, a test) goes there.
    if (HasHandle(STD_OUTPUT_HANDLE) && HasHandle(STD_ERROR_HANDLE)) {
        return tavones::RunWindowsProgram("Tavones Daro.scr", stdout, stderr);
    }
    // Started from Explorer, the Run box or a shortcut, nobody would see
    // what it prints (and a command prompt does not wait for a GUI program,
    // so its text would land among what the user types): what it has to say
    // (--help, --version, a command-line error) is shown in a message box.
    // tavones-daro.exe is the program for the console.
    std::FILE* capture = OpenCaptureFile();
    if (capture == nullptr) return tavones::RunWindowsProgram("Tavones Daro.scr", stdout, stderr);
    const int status = tavones::RunWindowsProgram("Tavones Daro.scr", capture, capture);
    const std::string text = ReadAll(capture);
    std::fclose(capture);
    if (!text.empty()) {
        ::MessageBoxW(nullptr, tavones::WideFromUtf8(text).c_str(), L"Tavones Daro",
                      MB_OK | MB_SETFOREGROUND | (status == 0 ? MB_ICONINFORMATION : MB_ICONERROR));
    }
    return status;
}
