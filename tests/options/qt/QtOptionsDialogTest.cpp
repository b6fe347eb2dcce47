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
#include "options/qt/PictureGrid.h"

namespace tavones {
namespace {

using C = ControlId;

class QtOptionsDialogTest : public QtOptionsFixture {};

TEST_F(QtOptionsDialogTest, EditsBySpeciesAndOptionAreTakenByOk) {
    Open().show();
    EXPECT_EQ(dialog->windowTitle(), "Settings for Tavones Daro");
    ClickTab(C::PageControl, 1);
    ClickTab(C::PageControl1, 1);

    // Ogre -> Ant with the keyboard, then edit Ant.
    auto* selector = Find<QComboBox>(C::ComboBox1);
    selector->setFocus();
    Key(selector, Qt::Key_Down);
    EXPECT_EQ(dialog->Presenter().State(C::ComboBox1).ItemIndex, 1);
    Type(Find<QSpinBox>(C::Spin_StartingCount), "42");
    Type(Find<QSpinBox>(C::Spin_Minenergy), "8");  // typed above Ant's birth energy 4
    EXPECT_EQ(Find<QSpinBox>(C::Spin_Energy)->value(), 8);
    EXPECT_EQ(Find<QSlider>(C::Track_Minenergy)->value(), 8);
    ClickTab(C::PageControl1, 0);
    Type(Find<QLineEdit>(C::Edit_DisplayName), "Emmet");
    EXPECT_TRUE(Find<QPushButton>(C::BtnApply)->isEnabled());
    Click(Find<QCheckBox>(C::Check_ShowSex));
    EXPECT_TRUE(Find<QPushButton>(C::BtnPropagate)->isEnabled());

    // An option on the General page.
    ClickTab(C::PageControl, 0);
    ClickTab(C::PageControl2, 1);
    EXPECT_EQ(Find<QLabel>(C::Label32)->text(), "231");  // 216 - 27 + 42
    auto* vertical = Find<QCheckBox>(C::Check_VertScroll);
    EXPECT_FALSE(Find<QSpinBox>(C::Spin_VertScrollStep)->isEnabled());
    Click(vertical);
    EXPECT_TRUE(Find<QSpinBox>(C::Spin_VertScrollStep)->isEnabled());
    Type(Find<QSpinBox>(C::Spin_VertScrollStep), "77");
    Click(Find<QPushButton>(C::OKBtn));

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
    ClickTab(C::PageControl2, 1);
    Click(Find<QCheckBox>(C::Check_AutoRecreate));
    EXPECT_FALSE(Find<QCheckBox>(C::Check_Evolution)->isEnabled());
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
    ClickTab(C::PageControl, 1);
    ClickTab(C::PageControl1, 2);
    auto* eat = Find<QListWidget>(C::DstList);
    ASSERT_EQ(eat->count(), 3);
    Click(eat->viewport(), eat->visualItemRect(eat->item(0)).center());
    Click(Find<QPushButton>(C::ExcludeBtn));
    ASSERT_EQ(eat->count(), 2);
    EXPECT_EQ(eat->item(0)->text(), "Tree");
    EXPECT_TRUE(eat->item(0)->isSelected());
    EXPECT_FALSE(eat->item(0)->icon().isNull());
    Click(Find<QPushButton>(C::ExcAllBtn));
    EXPECT_EQ(eat->count(), 0);
    EXPECT_FALSE(Find<QPushButton>(C::ExcludeBtn)->isEnabled());
    Click(Find<QCheckBox>(C::CheckIsAPlant));
    EXPECT_FALSE(dialog->Widget(C::Panel1)->isVisible());
    EXPECT_TRUE(dialog->Widget(C::Label23)->isVisible());
    Click(Find<QPushButton>(C::OKBtn));
    dialog.reset();
    EXPECT_EQ(settings.CreatureProperties[2].StepSize, -3);
    EXPECT_EQ(settings.CreatureProperties[2].FoodList, "");
}

TEST_F(QtOptionsDialogTest, PictureChooserClickThenOkChangesThePictureAtOnce) {
    Open().show();
    ClickTab(C::PageControl, 1);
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
    Click(Find<QPushButton>(C::BtnSelImage));
    EXPECT_EQ(settings.CreatureProperties[0].BitmapIndex, 12);
    EXPECT_EQ(dialog->Presenter().State(C::Image1).Picture, 12);

    WhenModal([](QWidget* window) { Key(window, Qt::Key_Escape); });
    Click(Find<QPushButton>(C::BtnSelImage));
    EXPECT_EQ(settings.CreatureProperties[0].BitmapIndex, 12);
}

TEST_F(QtOptionsDialogTest, ColourDialogPaintsTheSwatchButOnlyOkStoresIt) {
    Open().show();
    ClickTab(C::PageControl, 0);
    ClickTab(C::PageControl2, 0);
    WhenModal([](QWidget* window) {
        auto* colors = qobject_cast<QColorDialog*>(window);
        ASSERT_NE(colors, nullptr);
        colors->setCurrentColor(QColor(0x12, 0x34, 0x56));
        colors->accept();
    });
    Click(Find<QPushButton>(C::BtnSelBackColor));
    EXPECT_EQ(dialog->Presenter().State(C::ShapeBackColor).Color, 0x563412u);
    EXPECT_EQ(settings.SaverOptions.BackgroundColor, clBlack);
    Click(Find<QPushButton>(C::OKBtn));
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
    Click(Find<QPushButton>(C::OKBtn));
    dialog.reset();
    EXPECT_EQ(settings.SaverOptions.CreatureSelected, -1);
    EXPECT_EQ(settings.SaverOptions.ScrollDelay, 1);
}

}  // namespace
}  // namespace tavones
