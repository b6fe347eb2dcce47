// The about box's Qt view. To refresh the screenshot in docs/, from the
// worktree's top after building test_about_qt:
//   TAVONES_ABOUT_SCREENSHOT=docs/about.png QT_QPA_PLATFORM=offscreen build/dev/tests/test_about_qt --gtest_filter=QtAboutBoxTest.RendersItsDesignSize
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "../FakeAboutServices.h"
#include "../UrlDecoding.h"
#include "about/AboutBoxOpening.h"
#include "about/AboutPicture.h"
#include "about/MakerDetails.h"
#include "about/qt/QtAboutBox.h"

namespace tavones {

namespace {

// One application for the whole run, gone before the program's static
// objects are (Qt must not outlive its own globals).
class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "test_about_qt";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] const auto* const kQtApplication = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

struct QtAboutBoxTest : ::testing::Test {
    // Everything the About button does but the modal showing.
    void Fill() {
        TZanAboutBox& p = box->Presenter();
        p.SetPicture(&picture);
        p.ArrangeTextArea();
        p.SetProductName(kAboutProductName);
        p.SetTitle(kAboutTitle);
        p.SetVersion(kAboutVersion);
        p.SetComment(AboutComment());
    }
    template <typename T = QWidget>
    T* Control(const char* name) {
        T* found = box->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void Click(QWidget* widget, bool twice = false) {
        const QPointF at(2, 2);
        const QPointF global = widget->mapToGlobal(at);
        auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, global, Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        };
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        if (twice) {
            send(QEvent::MouseButtonDblClick, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, Qt::NoButton);
        }
    }

    FakeAboutServices services;
    Bitmap picture = AboutPicture();
    std::unique_ptr<QtAboutBox> box = std::make_unique<QtAboutBox>(nullptr, services);
};

int TextWidth(const QLabel* label) { return QFontMetrics(label->font()).horizontalAdvance(label->text()); }

}  // namespace

TEST_F(QtAboutBoxTest, CentresNameAndVersionInTheBandBesideThePicture) {
    Fill();
    EXPECT_EQ(box->Presenter().TextLeft(), 101);
    EXPECT_EQ(box->Presenter().TextWidth(), 273);
    for (const char* name : {"LblProductName", "LblVersion"}) {
        const auto* label = Control<QLabel>(name);
        const int width = TextWidth(label);
        EXPECT_EQ(label->width(), width) << name;
        EXPECT_LE(width, 273) << name;
        EXPECT_EQ(label->x(), 101 + (273 - width) / 2) << name;
    }
    EXPECT_EQ(Control<QLabel>("LblProductName")->text(), "Tavones Daro !");
    EXPECT_EQ(Control<QLabel>("LblVerComment")->geometry(), QRect(8, 15, 354, 50));
    EXPECT_EQ(Control<QLabel>("LblVerComment")->text(),
              "A Simple Daro Simulator Screen Saver.\n" +
                  QString::fromUtf8(kMakerDetails.acknowledgement.data(),
                                    static_cast<qsizetype>(kMakerDetails.acknowledgement.size())));
    EXPECT_EQ(box->windowTitle(), "Tavones Daro");
}

TEST_F(QtAboutBoxTest, EveryTextFitsItsPlace) {
    Fill();
    // Fixed labels must hold the maker's details at their fonts.
    for (const char* name : {"LblWrittenBy", "LblCompany", "Label1"}) {
        const auto* label = Control<QLabel>(name);
        EXPECT_LE(TextWidth(label), label->width()) << name << ": " << label->text().toStdString();
    }
    // Labels that size themselves must stay inside the panel.
    const int panelWidth = Control("Panel")->width();
    for (const char* name : {"LblPhoneSym", "LblVoice", "LblFax", "LblMailSym", "LblEmail", "Label2", "Label4",
                             "LblOrigin", "LblProductName", "LblVersion"}) {
        const auto* label = Control<QLabel>(name);
        EXPECT_LE(label->geometry().right(), panelWidth - 3) << name;
    }
    // The comment's lines fit its 50 pixels.
    const auto* comment = Control<QLabel>("LblVerComment");
    EXPECT_LE(comment->heightForWidth(comment->width()), 50);
}

TEST_F(QtAboutBoxTest, KeepsItsDesignPixelsAndScalesOnlyOnce) {
    Fill();
    EXPECT_EQ(box->size(), QSize(398, 410));
    EXPECT_EQ(box->ScreenPixelsPerInch(), 96);  // the offscreen screen: no scaling to undo
    box->show();
    box->Presenter().FormActivate();
    box->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(box->size(), QSize(398, 410));
    EXPECT_EQ(Control("OKButton")->geometry(), QRect(151, 374, 95, 30));
    box->hide();

    // What a screen at 120 per inch gets: everything at 96 / 120 of Qt's pixels.
    box->ScaleBy(96, 120);
    EXPECT_EQ(box->size(), QSize(318, 328));
    EXPECT_EQ(Control("OKButton")->geometry(), QRect(121, 299, 76, 24));
    EXPECT_EQ(Control<QLabel>("LblProductName")->font().pixelSize(), 24);
    EXPECT_EQ(Control("ProgramIcon")->geometry(), QRect(4, 6, 77, 76));
}

// Qt scales a 120-per-inch screen by 1.25; the box must still cover its
// design's device pixels, and activating it again must not shrink it further.
// The scale is fixed when the application starts, so this runs in a child.
TEST_F(QtAboutBoxTest, KeepsItsDevicePixelsOnAScreenAt120PerInch) {
    const char* self = "QtAboutBoxTest.KeepsItsDevicePixelsOnAScreenAt120PerInch";
    if (qEnvironmentVariable("QT_SCALE_FACTOR") != "1.25") {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_SCALE_FACTOR", "1.25");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + self});
        ASSERT_TRUE(child.waitForFinished(60000));
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
        return;
    }
    Fill();
    EXPECT_EQ(box->ScreenPixelsPerInch(), 120);
    box->show();
    box->Presenter().FormActivate();
    QApplication::processEvents();
    EXPECT_EQ(box->grab().toImage().size(), QSize(398, 410));
    EXPECT_EQ(box->size(), QSize(318, 328));
    box->hide();
}

TEST_F(QtAboutBoxTest, OkClosesEscapeDoesNot) {
    Fill();
    bool visibleAfterEscape = false;
    QWidget* focused = nullptr;
    QTimer::singleShot(0, box.get(), [&] {
        focused = box->focusWidget();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box.get(), &escape);
        visibleAfterEscape = box->isVisible();
        Control<QPushButton>("OKButton")->click();
    });
    box->Presenter().ShowAbout();
    EXPECT_EQ(focused, Control("OKButton"));
    EXPECT_TRUE(visibleAfterEscape);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->result(), QDialog::Accepted);
}

TEST_F(QtAboutBoxTest, MailLabelComposesOneReportPerClick) {
    Fill();
    services.owner = "Ann & Bob?";
    Click(Control("LblEmail"), /*twice=*/true);
    ASSERT_EQ(services.openedUrls.size(), 1u);
    const MailtoParts mail = SplitMailto(services.openedUrls[0]);
    EXPECT_EQ(mail.address, kMakerDetails.supportAddress);
    EXPECT_EQ(mail.fields.find("subject")->second, "Re: Problem with Tavones Daro !");
    EXPECT_EQ(mail.fields.find("body")->second.substr(0, 52), "Ann & Bob? of Example Ltd encountered a problem with");
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    services.urlOpens = false;  // no mail client: the beep alone
    Click(Control("LblEmail"));
    EXPECT_EQ(services.beeps, 2);
}

TEST_F(QtAboutBoxTest, WebLabelOpensTheConfiguredAddress) {
    Fill();
    Click(Control("Label4"), /*twice=*/true);
    EXPECT_EQ(services.openedUrls, std::vector<std::string>{std::string(kMakerDetails.webAddress)});
    EXPECT_EQ(Control<QLabel>("Label4")->text().toStdString(), kMakerDetails.webAddress);
}

TEST_F(QtAboutBoxTest, RendersItsDesignSize) {
    Fill();
    const QImage shot = box->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(398, 410));
    // The picture is drawn into its place (its grid is dark, the box is light).
    const QPoint icon = Control("ProgramIcon")->mapTo(box.get(), QPoint(1, 1));
    EXPECT_LT(qGray(shot.pixel(icon)), 64);
    if (const char* path = std::getenv("TAVONES_ABOUT_SCREENSHOT")) {
        EXPECT_TRUE(shot.save(path));
    }
}

}  // namespace tavones
