#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "QtOptionsFixture.h"
#include "options/PictureChooser.h"
#include "options/TFmEvoOptions.h"
#include "options/qt/ColorSwatch.h"
#include "options/qt/PictureBox.h"
#include "options/qt/PictureGrid.h"

namespace tavones {
namespace {

using C = ControlId;

class QtOptionsDialogTest : public QtOptionsFixture {};

// The view casts each widget by its control's kind.
bool OfKind(QWidget* widget, ControlKind kind) {
    switch (kind) {
        case ControlKind::PageControl:
            return qobject_cast<QTabWidget*>(widget) != nullptr;
        case ControlKind::Button:
            return qobject_cast<QPushButton*>(widget) != nullptr;
        case ControlKind::CheckBox:
            return qobject_cast<QCheckBox*>(widget) != nullptr;
        case ControlKind::Label:
            return qobject_cast<QLabel*>(widget) != nullptr;
        case ControlKind::ColorSwatch:
            return qobject_cast<ColorSwatch*>(widget) != nullptr;
        case ControlKind::Slider:
            return qobject_cast<QSlider*>(widget) != nullptr;
        case ControlKind::SpinEdit:
            return qobject_cast<QSpinBox*>(widget) != nullptr;
        case ControlKind::Edit:
            return qobject_cast<QLineEdit*>(widget) != nullptr;
        case ControlKind::DropDown:
            return qobject_cast<QComboBox*>(widget) != nullptr;
        case ControlKind::List:
            return qobject_cast<QListWidget*>(widget) != nullptr;
        case ControlKind::Picture:
            return qobject_cast<PictureBox*>(widget) != nullptr;
        case ControlKind::Panel:
            return widget->metaObject() == &QWidget::staticMetaObject;
    }
    return false;
}

TEST_F(QtOptionsDialogTest, EveryWidgetHasItsControlsFormNameAndKind) {
    Open();
    for (int i = 0; i < ControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        const std::string name(FormName(id));
        QWidget* widget = dialog->Widget(id);
        if (widget == nullptr) {
            EXPECT_FALSE(dialog->Presenter().State(id).Visible) << name << " has no widget but shows";
            continue;
        }
        EXPECT_EQ(widget->objectName().toStdString(), name);
        EXPECT_TRUE(OfKind(widget, KindOf(id))) << name << " is a " << widget->metaObject()->className();
    }
    // The captions the presenter writes.
    EXPECT_EQ(Find<QLabel>(C::PluralNameLabel)->text(), "Ogres");
    EXPECT_EQ(Find<QLabel>(C::RequiredPopulationLabel)->text(), "216");
}

TEST_F(QtOptionsDialogTest, EditsBySpeciesAndOptionAreTakenByOk) {
    Open().show();
    EXPECT_EQ(dialog->windowTitle(), "Settings for Tavones Daro");
    ClickTab(C::DialogTabs, 1);
    ClickTab(C::SpeciesTabs, 1);

    // Ogre -> Ant with the keyboard, then edit Ant.
    auto* selector = Find<QComboBox>(C::SpeciesSelector);
    selector->setFocus();
    Key(selector, Qt::Key_Down);
    EXPECT_EQ(dialog->Presenter().State(C::SpeciesSelector).ItemIndex, 1);
    Type(Find<QSpinBox>(C::StartingCountSpin), "42");
    Type(Find<QSpinBox>(C::MinEnergySpin), "8");  // typed above Ant's birth energy 4
    EXPECT_EQ(Find<QSpinBox>(C::BirthEnergySpin)->value(), 8);
    EXPECT_EQ(Find<QSlider>(C::MinEnergySlider)->value(), 8);
    ClickTab(C::SpeciesTabs, 0);
    Type(Find<QLineEdit>(C::DisplayNameEdit), "Emmet");
    EXPECT_TRUE(Find<QPushButton>(C::ApplyNameButton)->isEnabled());
    Click(Find<QCheckBox>(C::SpeciesShowSexBox));
    EXPECT_TRUE(Find<QPushButton>(C::CopyShowToAllButton)->isEnabled());

    // An option on the General page.
    ClickTab(C::DialogTabs, 0);
    ClickTab(C::SaverOptionTabs, 1);
    EXPECT_EQ(Find<QLabel>(C::RequiredPopulationLabel)->text(), "231");  // 216 - 27 + 42
    auto* vertical = Find<QCheckBox>(C::VertScrollBox);
    EXPECT_FALSE(Find<QSpinBox>(C::VertStepSpin)->isEnabled());
    Click(vertical);
    EXPECT_TRUE(Find<QSpinBox>(C::VertStepSpin)->isEnabled());
    Type(Find<QSpinBox>(C::VertStepSpin), "77");
    Click(Find<QPushButton>(C::OkButton));

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    dialog.reset();
    const tCreatureProperties& ant = settings.CreatureProperties[1];
    EXPECT_EQ(ant.DisplayName, "Emmet");
    EXPECT_EQ(ant.StartingCount, 42);
    EXPECT_EQ(ant.MinEnergy, 8);
    EXPECT_EQ(ant.BirthEnergy, 8);
    EXPECT_FALSE(ant.ShowSex);
    EXPECT_EQ(settings.CreatureProperties[0].FoodList, "Emmet,ButterFly,Tigger,Eeyore,Piglet,Pooh");
    EXPECT_TRUE(settings.SaverOptions.VertScroll);
    EXPECT_EQ(settings.SaverOptions.VertScrollStep, 77);
    EXPECT_EQ(settings.SaverOptions.DialogPage, 0);
    EXPECT_EQ(settings.SaverOptions.OptionsPage, 1);
    EXPECT_EQ(settings.SaverOptions.CreaturePage, 0);
    EXPECT_EQ(settings.SaverOptions.CreatureSelected, 1);
}

TEST_F(QtOptionsDialogTest, EscapeCancelsButStillRecordsThePages) {
    Open().show();
    ClickTab(C::SaverOptionTabs, 1);
    Click(Find<QCheckBox>(C::AutoRecreateBox));
    EXPECT_FALSE(Find<QCheckBox>(C::EvolutionBox)->isEnabled());
    Key(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    dialog.reset();
    EXPECT_TRUE(settings.SaverOptions.AutoRecreate);
    EXPECT_EQ(settings.SaverOptions.OptionsPage, 1);
}

TEST_F(QtOptionsDialogTest, EnterOnOpeningAccepts) {
    Open().show();
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_FALSE(focus->inherits("QPushButton")) << focus->objectName().toStdString();
    Key(focus, Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted) << focus->objectName().toStdString();
}

TEST_F(QtOptionsDialogTest, DietButtonsMoveTheSelectedEntries) {
    settings.SaverOptions.CreatureSelected = 2;  // Bird: Rose, Tree, ButterFly
    Open().show();
    ClickTab(C::DialogTabs, 1);
    ClickTab(C::SpeciesTabs, 2);
    auto* eat = Find<QListWidget>(C::EatList);
    ASSERT_EQ(eat->count(), 3);
    Click(eat->viewport(), eat->visualItemRect(eat->item(0)).center());
    Click(Find<QPushButton>(C::ExcludeButton));
    ASSERT_EQ(eat->count(), 2);
    EXPECT_EQ(eat->item(0)->text(), "Tree");
    EXPECT_TRUE(eat->item(0)->isSelected());
    EXPECT_FALSE(eat->item(0)->icon().isNull());
    Click(Find<QPushButton>(C::ExcludeAllButton));
    EXPECT_EQ(eat->count(), 0);
    EXPECT_FALSE(Find<QPushButton>(C::ExcludeButton)->isEnabled());
    Click(Find<QCheckBox>(C::PlantBox));
    EXPECT_FALSE(dialog->Widget(C::DietPanel)->isVisible());
    EXPECT_TRUE(dialog->Widget(C::PlantNoteLabel)->isVisible());
    Click(Find<QPushButton>(C::OkButton));
    dialog.reset();
    EXPECT_EQ(settings.CreatureProperties[2].StepSize, -3);
    EXPECT_EQ(settings.CreatureProperties[2].FoodList, "");
}

TEST_F(QtOptionsDialogTest, PictureChooserClickThenOkChangesThePictureAtOnce) {
    Open().show();
    ClickTab(C::DialogTabs, 1);
    WhenModal([](QWidget* window) {
        EXPECT_EQ(window->windowTitle(), "Bitmaps");
        auto* grid = window->findChild<PictureGrid*>();
        ASSERT_NE(grid, nullptr);
        // Widened, the grid reflows: picture 12 is now on the first row.
        window->resize(700, 295);
        QApplication::processEvents();
        Click(grid, QPoint(PictureChooser::LeftMargin + 47 * 12 + 10, PictureChooser::TopMargin + 10));
        Click(window->findChild<QPushButton*>(QStringLiteral("OKBtn")));
    });
    Click(Find<QPushButton>(C::PictureButton));
    EXPECT_EQ(settings.CreatureProperties[0].BitmapIndex, 12);
    EXPECT_EQ(dialog->Presenter().State(C::SpeciesPicture).Picture, 12);

    WhenModal([](QWidget* window) { Key(window, Qt::Key_Escape); });
    Click(Find<QPushButton>(C::PictureButton));
    EXPECT_EQ(settings.CreatureProperties[0].BitmapIndex, 12);
}

TEST_F(QtOptionsDialogTest, PictureChooserCannotShrinkPastItsPicturesOrItsButtons) {
    Open().show();
    ClickTab(C::DialogTabs, 1);
    WhenModal([this](QWidget* window) {
        window->resize(60, 40);
        QApplication::processEvents();
        // No ASSERT here: the window must still be closed.
        for (const char* name : {"OKBtn", "CancelBtn"}) {
            auto* button = window->findChild<QPushButton*>(QString::fromUtf8(name));
            EXPECT_TRUE(button != nullptr &&
                        window->rect().contains(QRect(button->mapTo(window, QPoint(0, 0)), button->size())))
                << name;
        }
        if (auto* grid = window->findChild<PictureGrid*>()) {
            const PictureChooser probe(settings, BuiltInPictureCount, 0);
            EXPECT_LE(probe.GridCells(grid->width()).back().Top + PictureChooser::CellSize, grid->height());
        } else {
            ADD_FAILURE() << "no picture grid";
        }
        Key(window, Qt::Key_Escape);
    });
    Click(Find<QPushButton>(C::PictureButton));
}

TEST_F(QtOptionsDialogTest, F1OpensHelp) {
    int helps = 0;
    OptionsDialogServices services = Services();
    services.ShowHelp = [&helps](QWidget*) { ++helps; };
    dialog = std::make_unique<QtOptionsDialog>(settings, services);
    dialog->show();
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    Key(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(helps, 1);
}

TEST_F(QtOptionsDialogTest, ARejectedNameIsExplainedAndThePreviousOneShown) {
    settings.SaverOptions.CreatureSelected = 1;
    Open().show();
    ClickTab(C::DialogTabs, 1);
    ClickTab(C::SpeciesTabs, 0);
    auto* name = Find<QLineEdit>(C::DisplayNameEdit);
    Type(name, "Red,Ant");
    QString notice;
    WhenModal([&notice](QWidget* box) {
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) notice = label->text();
        Key(box, Qt::Key_Return);
    });
    Click(Find<QPushButton>(C::ApplyNameButton));
    EXPECT_TRUE(notice.contains(QStringLiteral("comma"))) << notice.toStdString();
    EXPECT_EQ(name->text(), "Ant");
    EXPECT_EQ(Find<QComboBox>(C::SpeciesSelector)->itemText(1), "Ant");
    EXPECT_EQ(settings.CreatureProperties[1].DisplayName, "Ant");
}

TEST_F(QtOptionsDialogTest, ColourDialogPaintsTheSwatchButOnlyOkStoresIt) {
    Open().show();
    ClickTab(C::DialogTabs, 0);
    ClickTab(C::SaverOptionTabs, 0);
    WhenModal([](QWidget* window) {
        auto* colors = qobject_cast<QColorDialog*>(window);
        ASSERT_NE(colors, nullptr);
        colors->setCurrentColor(QColor(0x12, 0x34, 0x56));
        colors->accept();
    });
    Click(Find<QPushButton>(C::BackColorButton));
    EXPECT_EQ(dialog->Presenter().State(C::BackColorSwatch).Color, 0x563412u);
    EXPECT_EQ(settings.SaverOptions.BackgroundColor, clBlack);
    Click(Find<QPushButton>(C::OkButton));
    EXPECT_EQ(settings.SaverOptions.BackgroundColor, 0x563412u);
}

TEST_F(QtOptionsDialogTest, AHostileSettingsFileAndABadOwnerStillGiveADialog) {
    for (auto& s : settings.CreatureProperties) {
        s.DisplayName = std::string(40, 'x');
        s.FoodList = std::string(300, ',');
        s.BitmapIndex = 9999;
        s.StepSize = INT_MIN;
    }
    settings.SaverOptions.CreatureSelected = 99;
    settings.SaverOptions.ScrollDelay = INT_MIN;
    OptionsDialogServices services = Services();
    services.OwnerWindow = 0xDEADBEEF;
    dialog = std::make_unique<QtOptionsDialog>(settings, services);
    dialog->show();
    QApplication::processEvents();
    Click(Find<QPushButton>(C::OkButton));
    dialog.reset();
    EXPECT_EQ(settings.SaverOptions.CreatureSelected, -1);
    EXPECT_EQ(settings.SaverOptions.ScrollDelay, INT_MIN);  // left alone: kept as it was
}

}  // namespace
}  // namespace tavones
