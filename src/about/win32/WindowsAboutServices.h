#pragma once

#include <string>

#include "about/AboutServices.h"

namespace tavones {

// The about box's system facts on Windows: the registered owner and
// organisation from the registry, the locale's separators, Simple MAPI for
// the problem report, the shell for links, MessageBeep.
class WindowsAboutServices final : public AboutServices {
public:
    std::string OwnerName() override;
    std::string OrganizationName() override;
    LocalDateTime Now() override;
    std::string DateSeparator() override;
    std::string TimeSeparator() override;
    // Through Simple MAPI, the compose window owned by the window the user
    // works in (the about box whose link was clicked).
    MailOutcome ComposeMail(const MailMessage& mail) override;
    // Only web and mail links: the shell would run a program named by any
    // other text.
    bool OpenUrl(const std::string& url) override;
    void Beep() override;
};

// True for the URLs OpenUrl hands to the shell (http:, https:, mailto:).
bool IsShellSafeUrl(const std::string& url);

}  // namespace tavones
