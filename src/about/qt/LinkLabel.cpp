#include "about/qt/LinkLabel.h"

#include <QMouseEvent>

namespace tavones {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit activated();
}

void LinkLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first click of the pair has already acted.
    pressed_ = false;
    event->accept();
}

}  // namespace tavones
