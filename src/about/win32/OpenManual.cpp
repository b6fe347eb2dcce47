#include "about/win32/OpenManual.h"

// after windows.h, which it needs
#include <shellapi.h>

#include "about/ManualLocation.h"
#include "gfx/win32/ProgramFolder.h"
#include "gfx/win32/WideText.h"

namespace tavones {
namespace {

std::wstring ManualIn(std::wstring folder) {
    while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
    return folder + L"\\" + WideFromUtf8(kManualFileName);
}

bool OpenManualIn(HWND owner, std::wstring folder) {
    while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
    const std::wstring manual = ManualIn(folder);
    const DWORD attributes = folder.empty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(manual.c_str());
    const bool found = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    // The full path, so only this file can open, whatever the current folder.
    if (found && reinterpret_cast<INT_PTR>(
                     ::ShellExecuteW(owner, L"open", manual.c_str(), nullptr, folder.c_str(), SW_SHOWNORMAL)) > 32)
        return true;
    return false;
}

}  // namespace

bool OpenManual(HWND owner) { return OpenManualIn(owner, ProgramFolder()); }

bool OpenManual(HWND owner, const std::string& programDirectory) {
    return OpenManualIn(owner, WideFromUtf8(programDirectory));
}

void OpenManualOrSayWhy(HWND owner, const std::string& programDirectory) {
    if (OpenManual(owner, programDirectory)) return;
    const std::string where = Utf8FromWide(ManualIn(WideFromUtf8(programDirectory)));
    ::MessageBoxW(owner, WideFromUtf8(ManualNotOpenedMessage({where})).c_str(), L"Tavones Daro",
                  MB_OK | MB_ICONWARNING);
}

}  // namespace tavones
