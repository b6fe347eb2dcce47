#pragma once

#include <QImage>
#include <QWidget>

namespace tavones {

// One picture stretched over the whole widget without smoothing, so a 16 x 16
// picture stays crisp at any size and screen scale.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(int width, int height, QWidget* parent = nullptr);
    void SetImage(const QImage& image);
    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

}  // namespace tavones
