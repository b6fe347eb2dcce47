#pragma once

#include <functional>

#include <QDialog>
#include <QImage>

namespace tavones {

class PictureChooser;
class PictureGrid;

// The "Bitmaps" window: the picture grid over the client area and a button
// panel at the bottom. Resizable down to the size that shows every picture
// and both buttons; the grid reflows with the width.
class QtPictureChooser : public QDialog {
    Q_OBJECT
public:
    QtPictureChooser(PictureChooser& chooser, std::function<QImage(int)> picture, QWidget* parent = nullptr);
    PictureGrid* Grid() const { return grid_; }

private:
    PictureGrid* grid_;
};

}  // namespace tavones
