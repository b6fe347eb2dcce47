#pragma once

#include <QFrame>

namespace tavones {

// A panel framed by a lowered outer and a raised inner bevel, one pixel
// each: the about box's etched frame around its texts.
class BevelPanel : public QFrame {
    Q_OBJECT
public:
    explicit BevelPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tavones
