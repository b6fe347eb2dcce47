/*
 * Answers the about box's questions about the system by reading the registry, the user's locale
 * and the clock, and hands mail and links on to Simple MAPI and the shell. Registry reads go
 * through ReadText, which asks for the size first and then for the text. The locale's short-date
 * and time patterns are passed to the separator helpers, and ":" is the fallback for the time. A
 * link reaches ShellExecuteW only after IsShellSafeUrl accepts its scheme.
 */
#include "about/win32/WindowsAboutServices.h"

#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include <optional>

#include "about/ProblemReport.h"
#include "about/win32/SimpleMapiMail.h"
#include "gfx/win32/WideText.h"
#include "util/Ascii.h"

namespace tavones {
namespace {

// A text value of the registry; none when the key or the value is missing or
// not text.
std::optional<std::wstring> ReadText(HKEY root, const std::wstring& path, const wchar_t* name) {
    // The first call only measures the value in bytes, terminator included. A missing key, a
    // missing value or a value that is not text fails here, and so does anything over 64 KiB.
    DWORD size = 0;
    if (::RegGetValueW(root, path.c_str(), name, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr, nullptr,
                       &size) != ERROR_SUCCESS ||
        size > 64 * 1024)
        return std::nullopt;
    // Bytes are turned into wide characters, with one extra as room for a terminator. A 10-byte
    // value gives 6 characters.
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    // RRF_NOEXPAND returns an expandable string as stored, with its variables unexpanded. If the
    // value has grown since the first call, this call fails and the result is none.
    if (::RegGetValueW(root, path.c_str(), name, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr,
                       text.data(), &size) != ERROR_SUCCESS)
        return std::nullopt;
    // Cuts the text at its first terminator, so the stored terminator and the spare character are
    // dropped.
    text.resize(::wcsnlen(text.c_str(), text.size()));
    return text;
}

// The registered owner or organisation: in the key of the system named by
// the default sound scheme's application (as the old systems kept it), else
// in the key where Windows NT keeps it.
std::string RegisteredUser(const wchar_t* name) {
    const std::optional<std::wstring> system =
        ReadText(HKEY_USERS, L".DEFAULT\\AppEvents\\Schemes\\Apps\\.default", nullptr);
    // The name from the sound scheme is used only when it is a single key name. A backslash in it
    // would reach into another key under SOFTWARE\Microsoft.
    if (system && !system->empty() && system->find(L'\\') == std::wstring::npos) {
        if (auto value = ReadText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\" + *system + L"\\CurrentVersion", name))
            return Utf8FromWide(*value);
    }
    // The fallback key; when neither key holds the value, the result is empty.
    if (auto value = ReadText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", name))
        return Utf8FromWide(*value);
    return {};
}

std::string LocaleText(LCTYPE what) {
    wchar_t text[128] = {};
    // The returned length counts the terminator, and it is 0 on failure.
    const int length = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, what, text, 128);
    // A length of 1 or less means empty or failed, and both give an empty string.
    return length > 1 ? Utf8FromWide(std::wstring_view(text, static_cast<std::size_t>(length - 1))) : std::string();
}

}  // namespace

bool IsShellSafeUrl(const std::string& url) {
    const std::string folded = FoldAsciiCase(url);
    for (const char* scheme : {"http://", "https://", "mailto:"}) {
        // rfind at position 0 works only as a prefix test.
        if (folded.rfind(scheme, 0) == 0) return true;
    }
    return false;
}

std::string WindowsAboutServices::OwnerName() { return RegisteredUser(L"RegisteredOwner"); }

std::string WindowsAboutServices::OrganizationName() { return RegisteredUser(L"RegisteredOrganization"); }

LocalDateTime WindowsAboutServices::Now() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

std::string WindowsAboutServices::DateSeparator() { return DateSeparatorFromPattern(LocaleText(LOCALE_SSHORTDATE)); }

std::string WindowsAboutServices::TimeSeparator() { return SeparatorFromPattern(LocaleText(LOCALE_STIMEFORMAT), ":"); }

MailOutcome WindowsAboutServices::ComposeMail(const MailMessage& mail) {
    // The active window becomes the owner of the compose window.
    return SendWithSimpleMapi(::GetActiveWindow(), mail);
}

bool WindowsAboutServices::OpenUrl(const std::string& url) {
    if (!IsShellSafeUrl(url)) return false;
    const auto result = reinterpret_cast<INT_PTR>(
        ::ShellExecuteW(nullptr, nullptr, WideFromUtf8(url).c_str(), nullptr, nullptr, SW_SHOW));
    // ShellExecuteW reports success with a value above 32; 32 and below are error codes.
    return result > 32;
}

void WindowsAboutServices::Beep() { ::MessageBeep(MB_OK); }

}  // namespace tavones
