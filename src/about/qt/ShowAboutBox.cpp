#include "about/qt/ShowAboutBox.h"

#include <memory>

#include "about/AboutBoxOpening.h"
#include "about/AboutPicture.h"
#include "about/qt/QtAboutBox.h"
#include "about/qt/QtAboutServices.h"

namespace tavones {

void ShowAboutBox(QWidget* parent, AboutServices& services) {
    const Bitmap picture = AboutPicture();
    const auto box = std::make_unique<QtAboutBox>(parent, services);
    FillAndShowAboutBox(box->Presenter(), picture.Empty() ? nullptr : &picture);
}

void ShowAboutBox(QWidget* parent) {
    QtAboutServices services;
    ShowAboutBox(parent, services);
}

}  // namespace tavones
