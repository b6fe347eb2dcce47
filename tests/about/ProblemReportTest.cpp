#include <gtest/gtest.h>

#include <algorithm>

#include "UrlDecoding.h"
#include "about/OwnerName.h"
#include "about/ProblemReport.h"
#include "about/Url.h"

namespace tavones {

TEST(ProblemReport, SubjectAndNoteAreTheFixedTexts) {
    EXPECT_EQ(ProblemReportSubject("Tavones Daro !"), "Re: Problem with Tavones Daro !");
    EXPECT_EQ(ProblemReportNote("Ann Example", "Example Ltd", "Tavones Daro !", "07/03/2026 09:05:02"),
              "Ann Example of Example Ltd encountered a problem with \r\n"
              "Tavones Daro ! at 07/03/2026 09:05:02.\r\n"
              "\r\n"
              "Details of what happened are : \r\n"
              "\r\n");
    // Unknown owner and organisation leave their places empty.
    EXPECT_EQ(ProblemReportNote("", "", "P", "t").substr(0, 34), " of  encountered a problem with \r\n");
}

TEST(ProblemReport, DateAndTimeAreZeroPaddedWithTheLocalesSeparators) {
    struct Case {
        LocalDateTime time;
        const char* date;
        const char* clock;
        const char* expected;
    };
    const Case cases[] = {
        {{2026, 3, 7, 9, 5, 2}, "/", ":", "07/03/2026 09:05:02"},
        {{2000, 12, 31, 23, 59, 59}, ".", ":", "31.12.2000 23:59:59"},
        {{987, 1, 1, 0, 0, 0}, "-", ".", "01-01-0987 00.00.00"},
        {{2026, 4, 30, 14, 0, 9},
         ". ",
         "\xE2\x88\xB6",
         "30. 04. 2026 14\xE2\x88\xB6"
         "00\xE2\x88\xB6"
         "09"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatReportDateTime(c.time, c.date, c.clock), c.expected);
}

TEST(ProblemReport, SeparatorsComeFromTheLocalesPatterns) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {"dd/MM/yyyy", "/"},     {"M/d/yy", "/"},   {"dd.MM.yy", "."}, {"yyyy-MM-dd", "-"},
        {"yyyy. MM. dd.", ". "}, {"HH:mm:ss", ":"}, {"h:mm AP", ":"},  {"H'h'mm", "h"},
        {"yyyy", "?"},           {"", "?"},         {"--", "?"},
    };
    for (const auto& c : cases) EXPECT_EQ(SeparatorFromPattern(c.pattern, "?"), c.expected) << c.pattern;
}

TEST(ProblemReport, TheDateTakesTheLocalesSeparatorOnlyWhenItIsPunctuation) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {"dd.MM.yyyy", "."}, {"yyyy-MM-dd", "-"},        {"M/d/yy", "/"}, {"dd MM yyyy", "/"}, {"yyyy. MM. dd.", "/"},
        {"d'de'MMM", "/"},   {"yyyy\xE5\xB9\xB4M", "/"}, {"", "/"},
    };
    for (const auto& c : cases) EXPECT_EQ(DateSeparatorFromPattern(c.pattern), c.expected) << c.pattern;
}

TEST(ProblemReport, OwnerIsTheFullNameElseTheLoginName) {
    struct Case {
        const char* gecos;
        const char* expected;
    };
    const Case cases[] = {
        {"Ann Example,Room 4,555-0100,,", "Ann Example"},
        {"  Ann Example  ", "Ann Example"},
        {"", "ann"},
        {",Room 4", "ann"},
        {"   ", "ann"},
        {"Zo\xC3\xAB", "Zo\xC3\xAB"},
    };
    for (const auto& c : cases) EXPECT_EQ(OwnerNameFromAccount(c.gecos, "ann"), c.expected) << c.gecos;
}

TEST(ProblemReport, HostileNamesCannotAddFieldsOrRecipients) {
    const std::string owner =
        "Eve & Co?cc=x@evil.example&bcc=y@evil.example%0A\r\nBcc: z@evil.example \xC3\x89lo\xC3\xAFse";
    const std::string organization = "A=B#frag;%41 \xE6\x97\xA5\xE6\x9C\xAC";
    const std::string subject = ProblemReportSubject("Tavones Daro !");
    const std::string note = ProblemReportNote(owner, organization, "Tavones Daro !", "07/03/2026 09:05:02");
    const std::string url = ProblemReportUrl("support@zandrel.example", subject, note);

    ASSERT_EQ(url.rfind("mailto:support@zandrel.example?subject=", 0), 0u) << url;
    // Only the two separators the URL itself needs are raw.
    EXPECT_EQ(std::count(url.begin(), url.end(), '?'), 1);
    EXPECT_EQ(std::count(url.begin(), url.end(), '&'), 1);
    EXPECT_EQ(std::count(url.begin(), url.end(), '='), 2);
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(byte > 0x20 && byte < 0x7F && c != '#' && c != ';' && c != '+') << url;
    }
    // A mail client reading it back gets the texts unchanged, and nothing else.
    const MailtoParts parts = SplitMailto(url);
    EXPECT_EQ(parts.address, "support@zandrel.example");
    ASSERT_EQ(parts.fields.size(), 2u);
    EXPECT_EQ(parts.fields.find("subject")->second, subject);
    EXPECT_EQ(parts.fields.find("body")->second, note);
    EXPECT_NE(url.find("%0D%0A"), std::string::npos);
    EXPECT_NE(url.find("Re%3A%20Problem%20with%20Tavones%20Daro%20%21"), std::string::npos);
}

TEST(WebAddress, OnlyAbsoluteHttpAddressesPass) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://zandrel.example/", true},
        {"http://zandrel.example/a?b=c#d", true},
        {"HTTPS://zandrel.example", true},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:a@b.example", false},
        {"zandrel.example", false},
        {"https://zandrel.example/ x", false},
        {"https://zandrel.example/\r\nx", false},
        {"https://z\xC3\xA4ndrel.example/", false},
        {" https://zandrel.example/", false},
        {"", false},
        {"https://zandrel.example/\"x", false},
        {"https://zandrel.example/<x>", false},
        {"https://zandrel.example/a\\b", false},
        {"https://zandrel.example/%7E?a='b'", true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsWebAddress(c.url), c.ok) << c.url;
}

}  // namespace tavones
