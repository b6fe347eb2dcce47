#pragma once

#include <QUrl>
#include <string>

#include "about/AboutServices.h"

namespace tavones {

// The desktop as the about box needs it on Linux: the owner from the password
// database, the organisation from $ORGANIZATION, the locale's separators, and
// URLs handed to the desktop's mail client and browser.
class QtAboutServices : public AboutServices {
public:
    std::string OwnerName() override;
    std::string OrganizationName() override;
    LocalDateTime Now() override;
    std::string DateSeparator() override;
    std::string TimeSeparator() override;
    // Linux has no system mail interface: always Unavailable, so the report
    // goes out as a mailto: link.
    MailOutcome ComposeMail(const MailMessage& mail) override;
    bool OpenUrl(const std::string& url) override;
    void Beep() override;
};

// The URL as the desktop gets it: parsed strictly, so the percent-encoding made
// here reaches the mail client or browser unchanged; invalid when it does not parse.
QUrl DesktopUrl(const std::string& url);

}  // namespace tavones
