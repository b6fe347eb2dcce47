#pragma once

#include <string>

#include "about/LocalDateTime.h"
#include "about/MailMessage.h"

namespace tavones {

// What the about box needs from the system. Texts are UTF-8.
class AboutServices {
public:
    virtual ~AboutServices() = default;

    // The user's full name, else the login name; empty when neither is known.
    virtual std::string OwnerName() = 0;
    // The user's organisation; empty when none is set.
    virtual std::string OrganizationName() = 0;
    virtual LocalDateTime Now() = 0;
    // The locale's separators between the date's and the time's fields
    // (for example "/" or "." and ":").
    virtual std::string DateSeparator() = 0;
    virtual std::string TimeSeparator() = 0;
    // Hands the mail to the system's mail client, which shows it for the user
    // to complete and send. Unavailable when the system has no such client or
    // the client failed; the caller then offers the mail as a mailto: link.
    virtual MailOutcome ComposeMail(const MailMessage& mail) = 0;
    // Hands a URL to the desktop (mail client, browser). False when nothing
    // could take it.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void Beep() = 0;
};

}  // namespace tavones
