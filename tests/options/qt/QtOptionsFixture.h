#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "options/qt/OptionsDialogServices.h"
#include "options/qt/PictureImages.h"
#include "options/qt/QtOptionsDialog.h"
#include "pictures/ImageList.h"
#include "store/Defaults.h"

namespace tavones {

// One QApplication for the test program, made on first need.
inline QApplication& TestApplication() {
    static int argc = 1;
    static char name[] = "test_options_qt";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        // The offscreen platform finds no fonts of its own.
        if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
            qputenv("QT_QPA_FONTDIR", "/usr/share/fonts/truetype/dejavu");
        }
        return new QApplication(argc, argv);
    }();
    return *application;
}

// The program's own picture list.
inline QImage ListPicture(int index) {
    static const ImageList pictures;
    return PictureImage(pictures, index);
}

// Real input events, as the window system would deliver them.
inline void Click(QWidget* widget, QPoint at = QPoint(-1, -1)) {
    ASSERT_NE(widget, nullptr);
    // A check box answers on its box and caption, not across its whole width.
    if (at == QPoint(-1, -1)) {
        at = widget->inherits("QCheckBox") ? QPoint(8, widget->height() / 2) : widget->rect().center();
    }
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
    QApplication::processEvents();
}
inline void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}
// Replaces the text of an edit or spin edit by typing, then leaves it.
inline void Type(QWidget* widget, const QString& text) {
    widget->setFocus();
    Key(widget, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text) {
        const int key = c.unicode() >= 'a' ? Qt::Key_A + (c.unicode() - 'a') : c.unicode();
        Key(widget, key, Qt::NoModifier, QString(c));
    }
    Key(widget, Qt::Key_Tab);
    QApplication::processEvents();
}
// Runs `act` on the next modal window once it is up.
inline void WhenModal(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        act(modal);
    });
}

class QtOptionsFixture : public ::testing::Test {
protected:
    Settings settings;
    std::unique_ptr<QtOptionsDialog> dialog;

    void SetUp() override {
        TestApplication();
        RestoreDefaults(settings);
    }
    OptionsDialogServices Services() {
        OptionsDialogServices services;
        services.Picture = ListPicture;
        return services;
    }
    QtOptionsDialog& Open() {
        dialog = std::make_unique<QtOptionsDialog>(settings, Services());
        return *dialog;
    }
    template <class W>
    W* Find(ControlId id) const {
        return qobject_cast<W*>(dialog->Widget(id));
    }
    void ClickTab(ControlId pages, int index) {
        QTabBar* bar = Find<QTabWidget>(pages)->tabBar();
        Click(bar, bar->tabRect(index).center());
    }
};

}  // namespace tavones
