#include <QTabWidget>

#include "../QtOptionsFixture.h"
#include "options/PictureChooser.h"
#include "options/TFmEvoOptions.h"
#include "options/qt/QtPictureChooser.h"

namespace tavones {
namespace {

// Writes the documentation's pictures of the dialog when
// TAVONES_SCREENSHOT_DIR names a folder; otherwise only checks that every
// page renders.
class Screenshots : public QtOptionsFixture {
protected:
    void Save(QWidget& widget, const char* name) {
        const QImage image = widget.grab().toImage();
        EXPECT_FALSE(image.isNull());
        const QString dir = qEnvironmentVariable("TAVONES_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            EXPECT_TRUE(image.save(QDir(dir).filePath(QString::fromUtf8(name))));
        }
    }
};

TEST_F(Screenshots, EveryPageAndThePictureChooser) {
    settings.SaverOptions.CreatureSelected = 11;
    Open();
    dialog->show();
    auto* pages = Find<QTabWidget>(ControlId::DialogTabs);
    auto* optionPages = Find<QTabWidget>(ControlId::SaverOptionTabs);
    auto* speciesPages = Find<QTabWidget>(ControlId::SpeciesTabs);
    const struct {
        int page, subPage;
        const char* file;
    } shots[] = {
        {0, 0, "dialog-saver-appearance.png"},   {0, 1, "dialog-saver-general.png"},
        {1, 0, "dialog-species-appearance.png"}, {1, 1, "dialog-species-settings.png"},
        {1, 2, "dialog-species-diet.png"},
    };
    for (const auto& shot : shots) {
        pages->setCurrentIndex(shot.page);
        (shot.page == 0 ? optionPages : speciesPages)->setCurrentIndex(shot.subPage);
        QApplication::processEvents();
        Save(*dialog, shot.file);
    }
    // A plant's diet page.
    dialog->Presenter().UserSelectItem(ControlId::SpeciesSelector, 6);
    QApplication::processEvents();
    Save(*dialog, "dialog-species-diet-plant.png");

    PictureChooser chooser(settings, 65, settings.CreatureProperties[6].BitmapIndex);
    QtPictureChooser window(chooser, ListPicture, dialog.get());
    window.show();
    QApplication::processEvents();
    Save(window, "dialog-picture-chooser.png");
}

}  // namespace
}  // namespace tavones
