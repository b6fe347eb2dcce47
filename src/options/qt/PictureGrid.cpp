#include "options/qt/PictureGrid.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "options/PictureChooser.h"
#include "options/qt/QtPictureCanvas.h"

namespace tavones {

PictureGrid::PictureGrid(PictureChooser& chooser, std::function<QImage(int)> picture, QWidget* parent)
    : QWidget(parent), chooser_(chooser), picture_(std::move(picture)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Columns as wide as "Used" needs in the font it is drawn in.
    const std::string_view label = PictureChooser::UsedLabel;
    chooser_.SetLabelWidth(
        fontMetrics().horizontalAdvance(QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()))));
}

void PictureGrid::Beep() { QApplication::beep(); }

void PictureGrid::Repaint() { update(); }

void PictureGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QtPictureCanvas canvas(painter, picture_);
    chooser_.DrawPictures(canvas, width(), height());
}

void PictureGrid::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    chooser_.PictureMouseUp(at.x(), at.y(), width(), *this);
}

}  // namespace tavones
