#include <gtest/gtest.h>

#include "FakeAboutBoxView.h"
#include "FakeAboutServices.h"
#include "UrlDecoding.h"
#include "about/AboutBoxOpening.h"
#include "about/AboutPicture.h"
#include "about/MakerDetails.h"
#include "about/ManualLocation.h"
#include "about/ProblemReport.h"
#include "about/TZanAboutBox.h"
#include "about/Url.h"

namespace tavones {

namespace {

using Label = AboutBoxView::CentredLabel;

struct AboutBoxFixture : ::testing::Test {
    FakeAboutBoxView view;
    FakeAboutServices services;
    TZanAboutBox box{view, services};
};

}  // namespace

TEST_F(AboutBoxFixture, NameAndVersionAreCentredInTheBandRightOfThePicture) {
    const Bitmap picture = AboutPicture();
    box.SetPicture(&picture);
    EXPECT_TRUE(view.hasPicture);
    EXPECT_EQ(box.TextLeft(), 101);
    EXPECT_EQ(box.TextWidth(), 273);

    struct Case {
        int width;
        int left;
    };
    const Case cases[] = {
        {255, 101 + 9},                    // odd slack: the half rounds down
        {273, 101},                        // exactly fills the band
        {0, 101 + 136},  {300, 101 - 13},  // wider than the band: -27 / 2 rounds toward zero
        {301, 101 - 14},
    };
    for (const auto& c : cases) {
        const std::string text = "w" + std::to_string(c.width);
        view.textWidths[text] = c.width;
        box.SetProductName(text);
        box.SetVersion(text);
        EXPECT_EQ(view.productName.left, c.left) << c.width;
        EXPECT_EQ(view.version.left, c.left) << c.width;
        EXPECT_EQ(view.productName.text, text);
    }
}

TEST_F(AboutBoxFixture, WithoutAPictureTheBandIsTheWholeBox) {
    box.SetPicture(nullptr);
    EXPECT_FALSE(view.hasPicture);
    EXPECT_EQ(box.TextLeft(), 0);
    EXPECT_EQ(box.TextWidth(), 398);
    view.textWidths["v"] = 100;
    box.SetVersion("v");
    EXPECT_EQ(view.version.left, 149);
}

TEST_F(AboutBoxFixture, OpeningFillsTheBoxInOrderThenShowsIt) {
    const Bitmap picture = AboutPicture();
    view.modalResult = AboutBoxView::ModalResult::Ok;
    FillAndShowAboutBox(box, &picture);

    const std::vector<std::string> expected = {"SetPicture", "ProductName", "Caption", "Version",
                                               "Comment",    "ShowModal",   "Hide"};
    EXPECT_EQ(view.calls, expected);
    EXPECT_EQ(view.productName.text, "Tavones Daro !");
    EXPECT_EQ(view.caption, "Tavones Daro");
    EXPECT_EQ(view.version.text, "32 bit Version 0 (April 2000)");
    EXPECT_EQ(view.comment, "A Simple Daro Simulator Screen Saver.\r" + std::string(kMakerDetails.acknowledgement));
    EXPECT_EQ(view.commentLeft, 8);
    EXPECT_EQ(view.commentTop, 15);
    EXPECT_EQ(view.commentWidth, 370 - 16);
    EXPECT_EQ(view.productName.left, 101 + (273 - 140) / 2);
}

TEST_F(AboutBoxFixture, ShowAboutRaisesAShowingBoxAndHidesOnlyAfterOk) {
    view.showing = true;
    box.ShowAbout();
    EXPECT_EQ(view.calls, std::vector<std::string>{"BringToFront"});

    view.calls.clear();
    view.showing = false;
    view.modalResult = AboutBoxView::ModalResult::None;
    box.ShowAbout();
    EXPECT_EQ(view.calls, std::vector<std::string>{"ShowModal"});
}

TEST_F(AboutBoxFixture, ResolutionIsUndoneAtTheFirstActivationOnly) {
    struct Case {
        int screen;
        std::vector<std::pair<int, int>> expected;
    };
    const Case cases[] = {
        {96, {{120, 96}}}, {120, {}}, {144, {{120, 144}}}, {0, {}},  // a screen that reports nothing is left alone
    };
    for (const auto& c : cases) {
        FakeAboutBoxView fresh;
        fresh.screenPpi = c.screen;
        TZanAboutBox freshBox(fresh, services);
        freshBox.FormActivate();
        freshBox.FormActivate();  // back from the mail client
        freshBox.LblEmailClick();
        freshBox.FormActivate();
        EXPECT_EQ(fresh.scalings, c.expected) << c.screen;
    }
}

TEST_F(AboutBoxFixture, ProblemReportOpensOneMailAndBeeps) {
    box.SetProductName("Tavones Daro !");
    services.owner = "Ann & Bob? <a@b> 100% =\r\nBcc: x@evil.example \xC3\x89lo\xC3\xAFse";
    services.organization = "Org&cc=y@evil.example";
    services.dateSeparator = ".";
    box.LblEmailClick();

    ASSERT_EQ(services.openedUrls.size(), 1u);
    const MailtoParts mail = SplitMailto(services.openedUrls[0]);
    EXPECT_EQ(mail.address, kMakerDetails.supportAddress);
    ASSERT_EQ(mail.fields.size(), 2u);
    EXPECT_EQ(mail.fields.find("subject")->second, "Re: Problem with Tavones Daro !");
    EXPECT_EQ(mail.fields.find("body")->second,
              ProblemReportNote(services.owner, services.organization, "Tavones Daro !", "07.03.2026 09:05:02"));
    EXPECT_EQ(box.OwnerName(), services.owner);
    EXPECT_EQ(box.OrganizationName(), services.organization);
    EXPECT_EQ(services.beeps, 1);
    EXPECT_FALSE(view.waitCursor);
    EXPECT_EQ(view.waitCursorChanges, 2);

    // The names are read afresh for every report.
    services.owner = "Carol";
    box.LblEmailClick();
    EXPECT_EQ(box.OwnerName(), "Carol");
    EXPECT_EQ(services.beeps, 2);
}

// The system's mail client gets the report first; only when it has none, or
// it failed, does the same mail go out as a mailto: link.
TEST_F(AboutBoxFixture, ProblemReportFallsBackToAMailtoLinkOnlyWhenTheMailClientCannotTakeIt) {
    box.SetProductName("Tavones Daro !");
    struct Case {
        MailOutcome outcome;
        bool linkOpened;
    };
    const Case cases[] = {
        {MailOutcome::HandedOver, false},
        {MailOutcome::Cancelled, false},  // the user's choice, not a failure
        {MailOutcome::Unavailable, true},
    };
    for (const auto& c : cases) {
        FakeAboutServices fresh;
        fresh.mailOutcome = c.outcome;
        TZanAboutBox report(view, fresh);
        report.LblEmailClick();

        ASSERT_EQ(fresh.composedMails.size(), 1u);
        const MailMessage& mail = fresh.composedMails[0];
        EXPECT_EQ(mail.recipient, kMakerDetails.supportAddress);
        EXPECT_EQ(mail.subject, "Re: Problem with Tavones Daro !");
        EXPECT_EQ(mail.body,
                  ProblemReportNote(fresh.owner, fresh.organization, "Tavones Daro !", "07/03/2026 09:05:02"));
        ASSERT_EQ(fresh.openedUrls.size(), c.linkOpened ? 1u : 0u) << static_cast<int>(c.outcome);
        if (c.linkOpened) {
            const MailtoParts link = SplitMailto(fresh.openedUrls[0]);
            EXPECT_EQ(link.address, mail.recipient);
            EXPECT_EQ(link.fields.find("subject")->second, mail.subject);
            EXPECT_EQ(link.fields.find("body")->second, mail.body);
        }
        EXPECT_EQ(fresh.beeps, 1);
    }
}

TEST_F(AboutBoxFixture, WithoutAMailClientTheReportOnlyBeeps) {
    services.urlOpens = false;
    box.LblEmailClick();
    EXPECT_EQ(services.beeps, 1);
    EXPECT_FALSE(view.waitCursor);
    EXPECT_TRUE(view.calls.empty());

    services.openThrows = true;  // a failing desktop still ends with the beep and the cursor back
    EXPECT_THROW(box.LblEmailClick(), std::runtime_error);
    EXPECT_EQ(services.beeps, 2);
    EXPECT_FALSE(view.waitCursor);
}

TEST_F(AboutBoxFixture, WebLinkOpensOnlyTheConfiguredWebAddress) {
    box.Label4DblClick();
    EXPECT_EQ(services.openedUrls, std::vector<std::string>{std::string(kMakerDetails.webAddress)});
    EXPECT_EQ(services.beeps, 0);

    for (const char* address :
         {"javascript:alert(1)", "file:///etc/passwd", "mailto:a@b.example", "https://zandrel.example/\r\nx", ""}) {
        MakerDetails maker = kMakerDetails;
        maker.webAddress = address;
        FakeAboutServices fresh;
        TZanAboutBox misconfigured(view, fresh, maker);
        misconfigured.Label4DblClick();
        EXPECT_TRUE(fresh.openedUrls.empty()) << address;
    }
}

TEST(AboutPicture, IsTheFullOpaqueSixtyFourSquarePicture) {
    const Bitmap picture = AboutPicture();
    ASSERT_EQ(picture.Width(), 64);
    ASSERT_EQ(picture.Height(), 64);
    int black = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            EXPECT_EQ(picture.Pixel(x, y) >> 24, 0xFFu);
            black += picture.Pixel(x, y) == 0xFF000000u;
        }
    EXPECT_GT(black, 0);
    EXPECT_LT(black, 64 * 64);
}

TEST(ManualLocation, BesideTheProgramThenTheInstalledDocumentation) {
    EXPECT_EQ(
        ManualCandidates("/opt/td/"),
        (std::vector<std::string>{"/opt/td/Tavones Daro.html", "/opt/td/../share/doc/tavones-daro/Tavones Daro.html"}));
    EXPECT_EQ(ManualCandidates("/")[0], "/Tavones Daro.html");
}

TEST(ManualLocation, HelpWithoutAManualSaysWhereItLooked) {
    EXPECT_EQ(ManualNotOpenedMessage({"C:\\TD\\Tavones Daro.html"}),
              "The manual could not be opened.\n\nIt was looked for at:\nC:\\TD\\Tavones Daro.html");
    EXPECT_EQ(ManualNotOpenedMessage({"/a/Tavones Daro.html", "/share/Tavones Daro.html"}),
              "The manual could not be opened.\n\nIt was looked for in these places:\n/a/Tavones Daro.html\n"
              "/share/Tavones Daro.html");
}

TEST(MakerDetails, TheBuildsWebAddressIsAWebAddress) {
    EXPECT_TRUE(IsWebAddress(kMakerDetails.webAddress));
    EXPECT_NE(kMakerDetails.supportAddress.find('@'), std::string_view::npos);
}

}  // namespace tavones
