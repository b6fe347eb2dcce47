#include <gtest/gtest.h>

#include "about/ProblemReport.h"
#include "about/qt/QtAboutServices.h"

namespace tavones {

// The desktop launches its mail client with the URL's encoded text on a
// command line that is split at blanks and quotes: the report's URL must come
// out exactly as it went in, with none of those.
TEST(DesktopUrl, KeepsTheReportsEncodingExactly) {
    const std::string owner = "Eve \"&\" O'Neil?cc=x@evil.example %41\r\nBcc: y \xC3\x89lo\xC3\xAFse\t<z>";
    const std::string url =
        ProblemReportUrl("support@zandrel.example", ProblemReportSubject("Tavones Daro !"),
                         ProblemReportNote(owner, "A;B#C", "Tavones Daro !", "07/03/2026 09:05:02"));
    const QUrl parsed = DesktopUrl(url);
    ASSERT_TRUE(parsed.isValid());
    EXPECT_EQ(parsed.scheme(), "mailto");
    const QByteArray encoded = parsed.toEncoded();
    EXPECT_EQ(encoded.toStdString(), url);
    for (const char c : {' ', '"', '\'', '\t', '\r', '\n', '<', '\\'}) EXPECT_FALSE(encoded.contains(c)) << c;

    EXPECT_FALSE(DesktopUrl("mailto:a b").isValid());
}

}  // namespace tavones
