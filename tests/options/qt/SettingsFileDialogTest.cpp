#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "QtOptionsFixture.h"
#include "app/DataModule.h"
#include "app/linux/LinuxPlatformServices.h"
#include "app/qt/RunOptionsDialog.h"
#include "store/SettingsFile.h"
#include "store/SettingsPersistence.h"
#include "store/linux/PosixFileSystem.h"

namespace tavones {
namespace {

// The whole configure run in-process: a settings file, the data module, the
// dialog driven by input events, and the save at the end.
class SettingsFileDialog : public ::testing::Test {
protected:
    std::filesystem::path folder;
    std::filesystem::path file;
    PosixFileSystem fileSystem;
    LinuxPlatformServices platform{nullptr, 1024};

    void SetUp() override {
        TestApplication();
        char pattern[] = "/tmp/tavones-options-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        file = folder / "Tavones Daro.ini";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void WriteFile(const std::string& text) { std::ofstream(file) << text; }
    std::string ReadFile() const {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    Settings Reload() {
        Settings settings;
        SettingsFile store(file.string(), fileSystem);
        LoadSettings(settings, store, 1024);
        return settings;
    }
    // Runs the dialog as tavones-daro with no arguments does; `user` acts
    // on it once it is up.
    void RunConfigure(std::function<void(QWidget*)> user) {
        StartupState startup;
        DataModule data(startup, platform, std::make_unique<SettingsFile>(file.string(), fileSystem), 1024, true);
        WhenModal(std::move(user));
        EXPECT_EQ(RunOptionsDialog(data, 1024), 0);
        data.Finish();
    }
    template <class W>
    static W* Child(QWidget* dialog, const char* name) {
        W* widget = dialog->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

TEST_F(SettingsFileDialog, OkSavesASpeciesEditAndAnOptionToTheFile) {
    WriteFile(
        "[Saver Options]\nTimer Tick=7\nCreature Selected=5\nDialog Page=1\nCreature Page=1\n"
        "[5 Properties]\nDisplay Name=Papillon\n");
    RunConfigure([](QWidget* dialog) {
        EXPECT_EQ(Child<QComboBox>(dialog, "ComboBox1")->currentText(), "Papillon");
        Type(Child<QSpinBox>(dialog, "Spin_StartingCount"), "33");
        Click(Child<QCheckBox>(dialog, "CheckIsAPlant"));
        auto* pages = Child<QTabWidget>(dialog, "PageControl");
        Click(pages->tabBar(), pages->tabBar()->tabRect(0).center());
        Click(Child<QCheckBox>(dialog, "Check_Showlegend"));
        Click(Child<QPushButton>(dialog, "OKBtn"));
    });
    const Settings saved = Reload();
    const tCreatureProperties& butterfly = saved.CreatureProperties[5];
    EXPECT_EQ(butterfly.DisplayName, "Papillon");
    EXPECT_EQ(butterfly.StartingCount, 33);
    EXPECT_EQ(butterfly.StepSize, -3);
    EXPECT_EQ(butterfly.FoodList, "");
    EXPECT_FALSE(saved.SaverOptions.ShowLegend);
    EXPECT_EQ(saved.SaverOptions.TimerTick, 7);
    EXPECT_EQ(saved.SaverOptions.DialogPage, 0);
    EXPECT_EQ(saved.SaverOptions.CreaturePage, 1);
    EXPECT_EQ(saved.SaverOptions.CreatureSelected, 5);
    EXPECT_NE(ReadFile().find("Show Legend=0"), std::string::npos);
}

TEST_F(SettingsFileDialog, ClosingTheWindowAfterDefaultsStillSavesThem) {
    WriteFile("[Saver Options]\nMaximum Number Of Creatures=9\n[0 Properties]\nMin Energy=77\n");
    RunConfigure([](QWidget* dialog) {
        Click(Child<QPushButton>(dialog, "BtnDefaults"));
        dialog->close();  // the close box
    });
    const Settings saved = Reload();
    EXPECT_EQ(saved.SaverOptions.MaxCreatures, 500);
    EXPECT_EQ(saved.CreatureProperties[0].MinEnergy, 30);
}

TEST_F(SettingsFileDialog, DefaultsAfterARenameSaveTheCataloguesDietWhole) {
    WriteFile("[Saver Options]\nCreature Selected=1\nDialog Page=1\nCreature Page=0\n");
    RunConfigure([](QWidget* dialog) {
        Type(Child<QLineEdit>(dialog, "Edit_DisplayName"), "Formica");
        Click(Child<QPushButton>(dialog, "BtnApply"));
        auto* selector = Child<QComboBox>(dialog, "ComboBox1");
        selector->setFocus();
        Key(selector, Qt::Key_E, Qt::NoModifier, QStringLiteral("E"));
        EXPECT_EQ(selector->currentText(), "Eeyore");
        Click(Child<QPushButton>(dialog, "BtnDefaults"));
        EXPECT_EQ(selector->itemText(1), "Ant");
        Click(Child<QPushButton>(dialog, "OKBtn"));
    });
    const Settings saved = Reload();
    EXPECT_EQ(saved.CreatureProperties[9].FoodList, "Thistle,Tree,Ant");
    EXPECT_EQ(saved.CreatureProperties[1].DisplayName, "Ant");
    EXPECT_EQ(saved.SaverOptions.CreatureSelected, 9);
}

TEST_F(SettingsFileDialog, ATypedMinimumEnergyLeavesOtherSpeciesAsTheyAre) {
    WriteFile("[Saver Options]\nCreature Selected=0\nDialog Page=1\nCreature Page=1\n");
    RunConfigure([](QWidget* dialog) {
        auto* birth = Child<QSpinBox>(dialog, "Spin_Energy");
        Type(Child<QSpinBox>(dialog, "Spin_Minenergy"), "300");
        EXPECT_EQ(birth->value(), 300);  // Ogre's own birth energy follows
        auto* selector = Child<QComboBox>(dialog, "ComboBox1");
        selector->setFocus();
        Key(selector, Qt::Key_B, Qt::NoModifier, QStringLiteral("B"));
        EXPECT_EQ(selector->currentText(), "Bird");
        EXPECT_EQ(birth->value(), 15);
        Type(birth, "2");  // Ogre's minimum no longer holds it
        EXPECT_EQ(birth->value(), 2);
        Click(Child<QPushButton>(dialog, "OKBtn"));
    });
    const Settings saved = Reload();
    EXPECT_EQ(saved.CreatureProperties[0].MinEnergy, 300);
    EXPECT_EQ(saved.CreatureProperties[0].BirthEnergy, 300);
    EXPECT_EQ(saved.CreatureProperties[2].BirthEnergy, 2);
    EXPECT_EQ(saved.CreatureProperties[2].MinEnergy, 5);
}

// The sequence through the real dialog: two renames, the second's
// old name inside the first's new one; Plant ticked and unticked; numbers
// nobody touched that the controls could not show.
TEST_F(SettingsFileDialog, RenamesPlantAndUntouchedValuesLoseNothing) {
    WriteFile(
        "[Saver Options]\nMaximum Number Of Creatures=50000\nAuto Recreate Stable Iterations=0\n"
        "Creature Selected=5\nDialog Page=1\nCreature Page=0\n");
    RunConfigure([](QWidget* dialog) {
        auto* selector = Child<QComboBox>(dialog, "ComboBox1");
        auto* species = Child<QTabWidget>(dialog, "PageControl1");
        Type(Child<QLineEdit>(dialog, "Edit_DisplayName"), "Antler");  // ButterFly
        selector->setFocus();
        Key(selector, Qt::Key_A, Qt::NoModifier, QStringLiteral("A"));  // Ant
        EXPECT_EQ(selector->currentText(), "Ant");
        Type(Child<QLineEdit>(dialog, "Edit_DisplayName"), "Bee");
        selector->setFocus();
        Key(selector, Qt::Key_Down);  // Bird
        EXPECT_EQ(selector->currentText(), "Bird");
        Click(species->tabBar(), species->tabBar()->tabRect(1).center());
        auto* plant = Child<QCheckBox>(dialog, "CheckIsAPlant");
        Click(plant);
        Click(plant);
        Click(Child<QPushButton>(dialog, "OKBtn"));
    });
    const Settings saved = Reload();
    EXPECT_EQ(saved.CreatureProperties[7].FoodList, "Thistle,Antler,Tree,Rose");  // Tigger
    EXPECT_EQ(saved.CreatureProperties[2].FoodList, "Rose,Tree,Antler");          // Bird
    EXPECT_EQ(saved.CreatureProperties[0].FoodList, "Bee,Antler,Tigger,Eeyore,Piglet,Pooh");
    EXPECT_EQ(saved.CreatureProperties[2].StepSize, 3);
    EXPECT_EQ(saved.SaverOptions.MaxCreatures, 50000);
    EXPECT_EQ(saved.SaverOptions.AutoRecreateStableIterations, 0);
    EXPECT_NE(ReadFile().find("Maximum Number Of Creatures=50000"), std::string::npos);
}

}  // namespace
}  // namespace tavones
