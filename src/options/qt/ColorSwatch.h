#pragma once

#include <QColor>
#include <QWidget>

namespace tavones {

// A rectangle filled with one colour and outlined, as the dialog shows a
// colour; greyed out when disabled.
class ColorSwatch : public QWidget {
    Q_OBJECT
public:
    ColorSwatch(int width, int height, QWidget* parent = nullptr);
    void SetColor(const QColor& color);
    QColor Color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_ = Qt::black;
};

}  // namespace tavones
