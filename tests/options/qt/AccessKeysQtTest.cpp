// The Qt dialog's access keys: every underlined letter on a page is the one
// the table gives that page, and Alt+letter does what the table says, with
// the toolkit's own mnemonics kept out.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

#include <map>
#include <set>

#include "QtOptionsFixture.h"
#include "options/AccessKeys.h"
#include "options/ControlTable.h"

namespace tavones {
namespace {

using C = ControlId;
using P = OptionsPage;

// The letter after a single '&' in a caption, upper case; 0 for none.
char Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(text[i + 1].toUpper().toLatin1());
    }
    return 0;
}

struct PageCase {
    P page;
    int dialogTab;
    C innerTabs;
    int innerTab;
};
const PageCase Pages[] = {
    {P::SaverAppearance, 0, C::SaverOptionTabs, 0}, {P::SaverGeneral, 0, C::SaverOptionTabs, 1},
    {P::SpeciesAppearance, 1, C::SpeciesTabs, 0},   {P::SpeciesSettings, 1, C::SpeciesTabs, 1},
    {P::SpeciesDiet, 1, C::SpeciesTabs, 2},
};

class QtAccessKeys : public QtOptionsFixture {
protected:
    void Show(const PageCase& page) {
        settings.SaverOptions.CreatureSelected = 2;  // Bird: no plant, the diet lists shown
        Open().show();
        QApplication::processEvents();
        Find<QTabWidget>(C::DialogTabs)->setCurrentIndex(page.dialogTab);
        Find<QTabWidget>(page.innerTabs)->setCurrentIndex(page.innerTab);
        QApplication::processEvents();
    }
    // The controls the visible captions of the shown page underline, by key.
    std::map<char, C> UnderlinedOnPage(const PageCase& page) {
        std::map<char, C> found;
        QWidget* shown = Find<QTabWidget>(page.innerTabs)->currentWidget();
        QList<QWidget*> widgets = shown->findChildren<QWidget*>();
        // The species selector sits above the species' own tabs.
        if (page.dialogTab == 1) {
            for (QLabel* caption : dialog->findChildren<QLabel*>(QStringLiteral("CreatureCaption")))
                widgets.append(caption);
        }
        for (QWidget* widget : widgets) {
            if (!widget->isVisibleTo(dialog.get())) continue;
            QString text;
            QWidget* target = widget;
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                text = label->text();
                target = label->buddy();
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                text = button->text();
            }
            const char key = Mnemonic(text);
            if (key == 0 || target == nullptr) continue;
            const auto id = ControlByFormName(target->objectName().toStdString());
            EXPECT_TRUE(id.has_value()) << text.toStdString();
            if (!id) continue;
            EXPECT_TRUE(found.emplace(key, *id).second) << "two captions underline " << key;
        }
        return found;
    }
};

TEST_F(QtAccessKeys, EveryPageUnderlinesExactlyItsKeysInTheTable) {
    for (const PageCase& page : Pages) {
        SCOPED_TRACE(static_cast<int>(page.page));
        Show(page);
        std::map<char, C> table;
        for (const PageAccessKey& entry : AccessKeysOf(page.page)) table.emplace(entry.Key, entry.Target);
        EXPECT_EQ(UnderlinedOnPage(page), table);
    }
}

TEST_F(QtAccessKeys, AltLettersDoWhatTheTableSaysAndNoMnemonicOfTheToolkitRuns) {
    for (const PageCase& page : Pages) {
        SCOPED_TRACE(static_cast<int>(page.page));
        for (const PageAccessKey& entry : AccessKeysOf(page.page)) {
            // Buttons open dialogs and check boxes change the page: the
            // fields are enough to see the keys land.
            const ControlKind kind = KindOf(entry.Target);
            if (kind == ControlKind::Button || kind == ControlKind::CheckBox) continue;
            Show(page);
            // A greyed control keeps its key and takes no focus.
            if (!dialog->Widget(entry.Target)->isEnabled()) continue;
            QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : dialog.get();
            QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_A + (entry.Key - 'A'), Qt::AltModifier);
            override.ignore();
            QApplication::sendEvent(focus, &override);
            EXPECT_TRUE(override.isAccepted()) << "the toolkit's mnemonic would run for " << entry.Key;
            Key(focus, Qt::Key_A + (entry.Key - 'A'), Qt::AltModifier);
            QApplication::processEvents();
            QWidget* target = dialog->Widget(entry.Target);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_TRUE(QApplication::focusWidget() == target || target->isAncestorOf(QApplication::focusWidget()))
                << entry.Key << " gave the focus to " << QApplication::focusWidget()->objectName().toStdString();
        }
    }
    // The species' Appearance page: Alt+S is its Settings tab, Alt+D twice
    // shows the Diet and presses nothing.
    Show(Pages[2]);
    Key(dialog.get(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(Find<QTabWidget>(C::SpeciesTabs)->currentIndex(), 1);
    EXPECT_EQ(Find<QTabWidget>(C::DialogTabs)->currentIndex(), 1);
    settings.CreatureProperties[2].DisplayName = "Kept";
    Key(dialog.get(), Qt::Key_D, Qt::AltModifier);
    Key(dialog.get(), Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(Find<QTabWidget>(C::SpeciesTabs)->currentIndex(), 2);
    EXPECT_EQ(settings.CreatureProperties[2].DisplayName, "Kept");
}

}  // namespace
}  // namespace tavones
