#pragma once

#include <string_view>

namespace tavones {

// The maker's details shown by the about box and used by its two links.
//
// SETTINGS OF THE BUILD: this is the one place to change them. The values
// below are placeholders: the addresses use the reserved ".example" domain
// and the telephone numbers come from ranges kept free for fiction, so
// nothing reaches a real person until a maker fills in their own.
//
// Each static line must fit its label at its font (the Qt tests check it):
// author line 161 px at 15 px bold, notice line 144 px and maker's name
// 139 px at 18 px bold. The web address must be an http:// or https://
// address; any other text is never opened.
struct MakerDetails {
    std::string_view authorLine;  // under the comment
    std::string_view noticeLine;  // the notice with the year
    std::string_view makerName;
    std::string_view voiceLine;  // beside the telephone symbol
    std::string_view mobileLine;
    std::string_view supportAddress;  // shown by the mail label; the problem report goes here
    std::string_view webAddress;      // shown by the web label and opened by it
    std::string_view originLine;
    std::string_view acknowledgement;  // the comment's second line
};

inline constexpr MakerDetails kMakerDetails{
    .authorLine = "Written by Zandrel",
    .noticeLine = "\xC2\xA9 2000-2026",
    .makerName = "Zandrel",
    .voiceLine = "Tel: +44 20 7946 0321",
    .mobileLine = "Mobile: +44 7700 900321",
    .supportAddress = "support@zandrel.example",
    .webAddress = "https://zandrel.example/",
    .originLine = "Made in Europe",
    .acknowledgement = "Thanks to two friends for the password code.",
};

}  // namespace tavones
