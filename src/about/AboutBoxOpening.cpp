/*
 * Builds the about box's comment from a fixed line and the maker's acknowledgement, then fills a
 * caller-made box with picture, arranged text area, texts and comment before showing it.
 */
#include "about/AboutBoxOpening.h"

#include "about/MakerDetails.h"
#include "about/TZanAboutBox.h"

namespace tavones {

std::string AboutComment() {
    return "A Simple Daro Simulator Screen Saver.\r" + std::string(kMakerDetails.acknowledgement);
}

void FillAndShowAboutBox(TZanAboutBox& box, const Bitmap* picture) {
    box.SetPicture(picture);
    box.ArrangeTextArea();
    box.SetProductName(kAboutProductName);
    box.SetTitle(kAboutTitle);
    box.SetVersion(kAboutVersion);
    box.SetComment(AboutComment());
    box.ShowAbout();
}

}  // namespace tavones
