#include "options/qt/PictureBox.h"

#include <QPainter>

namespace tavones {

PictureBox::PictureBox(int width, int height, QWidget* parent) : QWidget(parent) { setFixedSize(width, height); }

void PictureBox::SetImage(const QImage& image) {
    image_ = image;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!image_.isNull()) painter.drawImage(rect(), image_);
}

}  // namespace tavones
