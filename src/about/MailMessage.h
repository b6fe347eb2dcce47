#pragma once

#include <string>

namespace tavones {

// A mail for the user to complete and send in their own mail client. Texts
// are UTF-8; the body's lines end in CR LF.
struct MailMessage {
    std::string recipient;  // the mailbox's address
    std::string subject;
    std::string body;
};

// What became of a mail handed to the system's mail client.
enum class MailOutcome {
    HandedOver,   // the client took it (and showed it to the user)
    Cancelled,    // the user closed the client's window without sending
    Unavailable,  // no client, or it failed: the mail went nowhere
};

}  // namespace tavones
