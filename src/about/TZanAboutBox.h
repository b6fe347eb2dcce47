#pragma once

#include <string>

#include "about/AboutBoxView.h"
#include "about/MakerDetails.h"

namespace tavones {

class AboutServices;
class Bitmap;

// The about box's logic: where the product name and version go, the comment's
// place, the one-time resolution fix, showing the box, and its two links (the
// problem-report mail and the maker's web page). Lives as long as its view.
class TZanAboutBox {
public:
    TZanAboutBox(AboutBoxView& view, AboutServices& services, const MakerDetails& maker = kMakerDetails);

    // With a picture: shows it and arranges the text area beside it; without
    // one, the text area is the box's whole width.
    void SetPicture(const Bitmap* picture);
    void ArrangeTextArea();
    void PlaceCentred(AboutBoxView::CentredLabel label, const std::string& text);
    void SetProductName(const std::string& text);
    void SetVersion(const std::string& text);
    void SetTitle(const std::string& text);
    void SetComment(const std::string& text);
    void ShowAbout();

    // Events of the view.
    void FormActivate();
    void LblEmailClick();
    void Label4DblClick();

    void ReadRegisteredUser();

    int TextLeft() const { return textLeft_; }
    int TextWidth() const { return textWidth_; }
    const std::string& OwnerName() const { return ownerName_; }
    const std::string& OrganizationName() const { return organizationName_; }

private:
    AboutBoxView& view_;
    AboutServices& services_;
    MakerDetails maker_;
    int textLeft_ = 0;
    int textWidth_ = 0;
    std::string ownerName_;
    std::string organizationName_;
    bool scaledForScreen_ = false;
};

}  // namespace tavones
