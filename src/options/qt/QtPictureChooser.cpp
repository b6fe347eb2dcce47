#include "options/qt/QtPictureChooser.h"

#include <algorithm>

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "options/PictureChooser.h"
#include "options/qt/PictureGrid.h"

namespace tavones {

QtPictureChooser::QtPictureChooser(PictureChooser& chooser, std::function<QImage(int)> picture, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Bitmaps"));
    setObjectName(QStringLiteral("PictureForm"));
    setSizeGripEnabled(true);

    grid_ = new PictureGrid(chooser, std::move(picture), this);
    grid_->setObjectName(QStringLiteral("PictureGrid"));

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ButtonPanel"));
    panel->setFixedHeight(PictureChooser::ButtonPanelHeight);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Button);
    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), panel);
    auto* cancel =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Cancel"), panel);
    ok->setObjectName(QStringLiteral("OKBtn"));
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    ok->setDefault(true);
    for (QPushButton* button : {ok, cancel}) button->setFixedSize(75, 25);
    ok->move(100, 5);
    cancel->move(300, 5);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(grid_, 1);
    layout->addWidget(panel);
    // Never smaller than designed (wider than Cancel's right edge) nor than
    // every picture needs at that width: the grid does not scroll.
    setMinimumSize(PictureChooser::ClientWidth,
                   std::max(PictureChooser::ClientHeight,
                            chooser.GridHeight(PictureChooser::ClientWidth) + PictureChooser::ButtonPanelHeight));
    resize(minimumSize());
}

}  // namespace tavones
