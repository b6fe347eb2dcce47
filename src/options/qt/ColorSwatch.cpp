#include "options/qt/ColorSwatch.h"

#include <QPainter>

namespace tavones {

ColorSwatch::ColorSwatch(int width, int height, QWidget* parent) : QWidget(parent) { setFixedSize(width, height); }

void ColorSwatch::SetColor(const QColor& color) {
    if (color_ == color) return;
    color_ = color;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QColor fill = color_;
    if (!isEnabled()) {
        // Greyed as the row's label is: halfway to the window colour.
        const QColor window = palette().color(QPalette::Window);
        fill = QColor((fill.red() + window.red()) / 2, (fill.green() + window.green()) / 2,
                      (fill.blue() + window.blue()) / 2);
    }
    painter.fillRect(rect(), fill);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tavones
