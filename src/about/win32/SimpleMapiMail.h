#pragma once

#include <windows.h>

#include "about/MailMessage.h"

namespace tavones {

// Which Simple MAPI entry point carries the mail: the Unicode one keeps every
// character of the texts; the ANSI one, all that older mail clients offer,
// only those of the system's code page.
enum class SimpleMapiEntry { Unicode, Ansi };

// Hands `mail` to the system's mail client through Simple MAPI, with its
// compose window (logging on first if it must) owned by `owner`. MAPI32.DLL
// is loaded from the system folder for this call only. Unavailable when the
// system declares no Simple MAPI mail system, the library or its entry point
// is missing, or the client answers anything but success or the user's
// cancel.
MailOutcome SendWithSimpleMapi(HWND owner, const MailMessage& mail);
// The same through one entry point only (the Unicode one when both exist).
MailOutcome SendWithSimpleMapi(HWND owner, const MailMessage& mail, SimpleMapiEntry entry);

// Whether the system declares a Simple MAPI mail system ("MAPI" = "1" under
// the Windows Messaging Subsystem key).
bool SystemDeclaresSimpleMapi();

}  // namespace tavones
