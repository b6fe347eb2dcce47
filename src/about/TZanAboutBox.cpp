#include "about/TZanAboutBox.h"

#include "about/AboutServices.h"
#include "about/ProblemReport.h"
#include "about/Url.h"

namespace tavones {

namespace {

// The comment's margins inside its group box, in layout pixels.
constexpr int kCommentMargin = 8;
constexpr int kCommentTop = 15;

// The wait cursor and the closing beep of a problem report, on every way out.
class ReportEnding {
public:
    ReportEnding(AboutBoxView& view, AboutServices& services) : view_(view), services_(services) {
        view_.SetWaitCursor(true);
    }
    ~ReportEnding() {
        view_.SetWaitCursor(false);
        services_.Beep();
    }
    ReportEnding(const ReportEnding&) = delete;
    ReportEnding& operator=(const ReportEnding&) = delete;

private:
    AboutBoxView& view_;
    AboutServices& services_;
};

}  // namespace

TZanAboutBox::TZanAboutBox(AboutBoxView& view, AboutServices& services, const MakerDetails& maker)
    : view_(view), services_(services), maker_(maker) {}

void TZanAboutBox::SetPicture(const Bitmap* picture) {
    if (picture != nullptr) {
        view_.SetPicture(*picture);
        ArrangeTextArea();
    } else {
        textLeft_ = 0;
        textWidth_ = view_.ClientWidth();
    }
}

void TZanAboutBox::ArrangeTextArea() {
    textLeft_ = view_.ProgramIconRight();
    textWidth_ = view_.PanelClientWidth() - textLeft_;
}

void TZanAboutBox::PlaceCentred(AboutBoxView::CentredLabel label, const std::string& text) {
    view_.SetLabelText(label, text);
    // Integer division truncates toward zero, also for a label wider than the band.
    view_.SetLabelLeft(label, textLeft_ + (textWidth_ - view_.LabelWidth(label)) / 2);
}

void TZanAboutBox::SetProductName(const std::string& text) {
    PlaceCentred(AboutBoxView::CentredLabel::ProductName, text);
}

void TZanAboutBox::SetVersion(const std::string& text) { PlaceCentred(AboutBoxView::CentredLabel::Version, text); }

void TZanAboutBox::SetTitle(const std::string& text) { view_.SetCaption(text); }

void TZanAboutBox::SetComment(const std::string& text) {
    view_.SetComment(text, kCommentMargin, kCommentTop, view_.GroupBoxClientWidth() - 2 * kCommentMargin);
}

void TZanAboutBox::ShowAbout() {
    if (view_.IsShowing()) {
        view_.BringToFront();
        return;
    }
    if (view_.ShowModal() == AboutBoxView::ModalResult::Ok) view_.Hide();
}

void TZanAboutBox::FormActivate() {
    // The toolkit scaled the layout to the screen before the first showing;
    // undo that once so the box keeps its layout's pixel sizes. Later
    // activations (back from the mail client) must not scale again.
    if (scaledForScreen_) return;
    scaledForScreen_ = true;
    const int layout = view_.LayoutPixelsPerInch();
    const int screen = view_.ScreenPixelsPerInch();
    if (layout > 0 && screen > 0 && layout != screen) view_.ScaleBy(layout, screen);
}

void TZanAboutBox::ReadRegisteredUser() {
    ownerName_ = services_.OwnerName();
    organizationName_ = services_.OrganizationName();
}

void TZanAboutBox::LblEmailClick() {
    const ReportEnding ending(view_, services_);
    ReadRegisteredUser();
    const std::string product = view_.LabelText(AboutBoxView::CentredLabel::ProductName);
    const std::string when =
        FormatReportDateTime(services_.Now(), services_.DateSeparator(), services_.TimeSeparator());
    const MailMessage mail{std::string(maker_.supportAddress), ProblemReportSubject(product),
                           ProblemReportNote(ownerName_, organizationName_, product, when)};
    // A client that took the mail, or a user who cancelled it, is answer
    // enough. Otherwise the same mail goes out as a mailto: link; when nothing
    // opens that either, the ending's beep is all the user gets.
    if (services_.ComposeMail(mail) != MailOutcome::Unavailable) return;
    services_.OpenUrl(ProblemReportUrl(mail.recipient, mail.subject, mail.body));
}

void TZanAboutBox::Label4DblClick() {
    // Only the address the program was built with, and only a web address,
    // ever reaches the desktop.
    if (IsWebAddress(maker_.webAddress)) services_.OpenUrl(std::string(maker_.webAddress));
}

}  // namespace tavones
