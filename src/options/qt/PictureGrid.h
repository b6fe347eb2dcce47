#pragma once

#include <functional>

#include <QImage>
#include <QWidget>

#include "options/PictureChooserView.h"

namespace tavones {

class PictureChooser;

// The chooser's client area: paints the grid over its whole width and
// passes clicks to the chooser, both over the same walk.
class PictureGrid : public QWidget, public PictureChooserView {
    Q_OBJECT
public:
    PictureGrid(PictureChooser& chooser, std::function<QImage(int)> picture, QWidget* parent = nullptr);

    void Beep() override;
    void Repaint() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PictureChooser& chooser_;
    std::function<QImage(int)> picture_;
};

}  // namespace tavones
