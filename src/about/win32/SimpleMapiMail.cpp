#include "about/win32/SimpleMapiMail.h"

#include <mapi.h>

#include <string>

#include "gfx/win32/WideText.h"

namespace tavones {
namespace {

// The Unicode records of Simple MAPI, which this SDK's header lacks; laid out
// as the ANSI ones with wide texts.
struct MapiRecipDescW {
    ULONG ulReserved;
    ULONG ulRecipClass;
    PWSTR lpszName;
    PWSTR lpszAddress;
    ULONG ulEIDSize;
    LPVOID lpEntryID;
};

struct MapiMessageW {
    ULONG ulReserved;
    PWSTR lpszSubject;
    PWSTR lpszNoteText;
    PWSTR lpszMessageType;
    PWSTR lpszDateReceived;
    PWSTR lpszConversationID;
    FLAGS flFlags;
    MapiRecipDescW* lpOriginator;
    ULONG nRecipCount;
    MapiRecipDescW* lpRecips;
    ULONG nFileCount;
    void* lpFiles;
};

using SendMailW = ULONG(WINAPI*)(LHANDLE, ULONG_PTR, MapiMessageW*, FLAGS, ULONG);

// The client logs on if it must, shows the message for the user to complete
// and send, and fetches new mail first.
constexpr FLAGS SendFlags = MAPI_LOGON_UI | MAPI_DIALOG | MAPI_FORCE_DOWNLOAD;

MailOutcome OutcomeOf(ULONG result) {
    if (result == SUCCESS_SUCCESS) return MailOutcome::HandedOver;
    if (result == MAPI_USER_ABORT) return MailOutcome::Cancelled;
    return MailOutcome::Unavailable;
}

// Simple MAPI's addresses take the form TYPE:ADDRESS.
std::string SmtpAddress(const std::string& address) { return "SMTP:" + address; }

MailOutcome SendWide(FARPROC entry, HWND owner, const MailMessage& mail) {
    std::wstring name = WideFromUtf8(mail.recipient);
    std::wstring address = WideFromUtf8(SmtpAddress(mail.recipient));
    std::wstring subject = WideFromUtf8(mail.subject);
    std::wstring body = WideFromUtf8(mail.body);
    MapiRecipDescW recipient{};
    recipient.ulRecipClass = MAPI_TO;
    recipient.lpszName = name.data();
    recipient.lpszAddress = address.data();
    MapiMessageW message{};
    message.lpszSubject = subject.data();
    message.lpszNoteText = body.data();
    message.nRecipCount = 1;
    message.lpRecips = &recipient;
    const auto send = reinterpret_cast<SendMailW>(reinterpret_cast<void*>(entry));
    return OutcomeOf(send(0, reinterpret_cast<ULONG_PTR>(owner), &message, SendFlags, 0));
}

// UTF-8 to the system's code page; what it cannot hold becomes its default
// character.
std::string Ansi(const std::string& text) {
    const std::wstring wide = WideFromUtf8(text);
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    const int length = ::WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) ::WideCharToMultiByte(CP_ACP, 0, wide.data(), size, ansi.data(), length, nullptr, nullptr);
    return ansi;
}

MailOutcome SendAnsi(FARPROC entry, HWND owner, const MailMessage& mail) {
    std::string name = Ansi(mail.recipient);
    std::string address = Ansi(SmtpAddress(mail.recipient));
    std::string subject = Ansi(mail.subject);
    std::string body = Ansi(mail.body);
    MapiRecipDesc recipient{};
    recipient.ulRecipClass = MAPI_TO;
    recipient.lpszName = name.data();
    recipient.lpszAddress = address.data();
    MapiMessage message{};
    message.lpszSubject = subject.data();
    message.lpszNoteText = body.data();
    message.nRecipCount = 1;
    message.lpRecips = &recipient;
    const auto send = reinterpret_cast<LPMAPISENDMAIL>(reinterpret_cast<void*>(entry));
    return OutcomeOf(send(0, reinterpret_cast<ULONG_PTR>(owner), &message, SendFlags, 0));
}

// MAPI32.DLL for one call, from the system folder only: a file of that name
// beside the program (in a download folder, say) is never loaded.
class MapiLibrary {
public:
    MapiLibrary() : module_(::LoadLibraryExW(L"mapi32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {}
    ~MapiLibrary() {
        if (module_ != nullptr) ::FreeLibrary(module_);
    }
    MapiLibrary(const MapiLibrary&) = delete;
    MapiLibrary& operator=(const MapiLibrary&) = delete;

    FARPROC Entry(const char* name) const { return module_ != nullptr ? ::GetProcAddress(module_, name) : nullptr; }

private:
    HMODULE module_;
};

MailOutcome Send(HWND owner, const MailMessage& mail, bool unicode, bool ansi) {
    if (!SystemDeclaresSimpleMapi()) return MailOutcome::Unavailable;
    const MapiLibrary library;
    if (unicode) {
        if (const FARPROC entry = library.Entry("MAPISendMailW")) return SendWide(entry, owner, mail);
    }
    if (ansi) {
        if (const FARPROC entry = library.Entry("MAPISendMail")) return SendAnsi(entry, owner, mail);
    }
    return MailOutcome::Unavailable;
}

}  // namespace

bool SystemDeclaresSimpleMapi() {
    wchar_t value[8] = {};
    DWORD size = sizeof(value) - sizeof(wchar_t);
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows Messaging Subsystem", L"MAPI", RRF_RT_REG_SZ,
                       nullptr, value, &size) != ERROR_SUCCESS)
        return false;
    return std::wstring(value) == L"1";
}

MailOutcome SendWithSimpleMapi(HWND owner, const MailMessage& mail) { return Send(owner, mail, true, true); }

MailOutcome SendWithSimpleMapi(HWND owner, const MailMessage& mail, SimpleMapiEntry entry) {
    return Send(owner, mail, entry == SimpleMapiEntry::Unicode, entry == SimpleMapiEntry::Ansi);
}

}  // namespace tavones
