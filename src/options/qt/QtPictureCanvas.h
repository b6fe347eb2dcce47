#pragma once

#include <functional>

#include <QImage>

#include "options/PictureCanvas.h"

class QPainter;

namespace tavones {

// The picture chooser's drawing on a QPainter.
class QtPictureCanvas : public PictureCanvas {
public:
    QtPictureCanvas(QPainter& painter, std::function<QImage(int)> picture);

    void FillRect(int left, int top, int right, int bottom, TColor color) override;
    void FrameRect(int left, int top, int right, int bottom, int penWidth, TColor pen, TColor fill) override;
    void DrawPicture(int index, int left, int top, int right, int bottom, bool transparent) override;
    void DrawText(int x, int y, std::string_view text, TColor color, TColor background) override;

private:
    QPainter& painter_;
    std::function<QImage(int)> picture_;
};

}  // namespace tavones
