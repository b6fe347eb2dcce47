#include "app/qt/RunOptionsDialog.h"

#include <QApplication>
#include <QMessageBox>
#include <filesystem>

#include "about/ManualLocation.h"
#include "about/qt/OpenManual.h"
#include "about/qt/ShowAboutBox.h"
#include "app/DataModule.h"
#include "options/qt/PictureImages.h"
#include "options/qt/QtOptionsDialog.h"
#include "pictures/ImageList.h"
#include "store/SettingsPersistence.h"

namespace tavones {

int RunOptionsDialog(DataModule& data, int screenWidth) {
    const ImageList pictures;
    OptionsDialogServices services;
    services.Picture = [&pictures](int index) { return PictureImage(pictures, index); };
    services.PictureCount = pictures.Count();
    // The dialog starts from what the settings file holds; the species'
    // pictures made at start-up stay as they are.
    services.LoadSettings = [&data, screenWidth](Settings& settings) {
        settings.ManagePictures = false;
        LoadSettings(settings, data.Store(), screenWidth);
    };
    services.ShowAbout = [](QWidget* parent) { ShowAboutBox(parent); };
    const std::string programDirectory = data.Platform().ProgramDirectory();
    services.ShowHelp = [programDirectory](QWidget* parent) {
        if (OpenManual(programDirectory)) return;
        std::vector<std::string> places;
        for (const std::string& candidate : ManualCandidates(programDirectory))
            places.push_back(std::filesystem::path(candidate).lexically_normal().string());
        QMessageBox::warning(parent, QStringLiteral("Tavones Daro"),
                             QString::fromStdString(ManualNotOpenedMessage(places)));
    };
    services.OwnerWindow = data.Startup().OwnerWindow;

    // OK, Cancel, Esc and the close box all end here; the page memory is
    // recorded when the dialog goes.
    QtOptionsDialog dialog(data.CurrentSettings(), std::move(services));
    dialog.exec();
    return 0;
}

}  // namespace tavones
