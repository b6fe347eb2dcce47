// The problem report's way through Simple MAPI, under Wine: its MAPI32
// takes a mail with its dialog and reports success without sending it.
#include <gtest/gtest.h>

#include "about/win32/SimpleMapiMail.h"

namespace tavones {
namespace {

TEST(SimpleMapiMail, HandsTheMailOverThroughEitherEntryPoint) {
    ASSERT_TRUE(SystemDeclaresSimpleMapi());
    // Names outside every code page the ANSI entry could use.
    const MailMessage mail{"support@zandrel.example", "Re: Problem with Tavones Daro !",
                           "\xC3\x89lo\xC3\xAFse \xCE\x94 \xE2\x98\x8E of Example encountered a problem with \r\n"
                           "Tavones Daro ! at 07/03/2026 09:05:02.\r\n\r\nDetails of what happened are : \r\n\r\n"};
    EXPECT_EQ(SendWithSimpleMapi(nullptr, mail, SimpleMapiEntry::Unicode), MailOutcome::HandedOver);
    EXPECT_EQ(SendWithSimpleMapi(nullptr, mail, SimpleMapiEntry::Ansi), MailOutcome::HandedOver);
    EXPECT_EQ(SendWithSimpleMapi(nullptr, mail), MailOutcome::HandedOver);
}

}  // namespace
}  // namespace tavones
