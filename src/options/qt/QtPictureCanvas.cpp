#include "options/qt/QtPictureCanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include "options/qt/QtColor.h"

namespace tavones {

QtPictureCanvas::QtPictureCanvas(QPainter& painter, std::function<QImage(int)> picture)
    : painter_(painter), picture_(std::move(picture)) {}

void QtPictureCanvas::FillRect(int left, int top, int right, int bottom, TColor color) {
    painter_.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), ToQColor(color));
}

void QtPictureCanvas::FrameRect(int left, int top, int right, int bottom, int penWidth, TColor pen, TColor fill) {
    const QRect box(QPoint(left, top), QPoint(right - 1, bottom - 1));
    painter_.fillRect(box, ToQColor(fill));
    QPen outline(ToQColor(pen), penWidth);
    outline.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(outline);
    painter_.setBrush(Qt::NoBrush);
    // A wide pen is centred on the rectangle's edges.
    painter_.drawRect(QRectF(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1));
}

void QtPictureCanvas::DrawPicture(int index, int left, int top, int right, int bottom, bool transparent) {
    if (!picture_) return;
    QImage image = picture_(index);
    if (image.isNull()) return;
    // The picture over a white ground, as the list copies it into a bitmap.
    QImage ground(image.size(), QImage::Format_ARGB32);
    ground.fill(Qt::white);
    QPainter composer(&ground);
    composer.drawImage(0, 0, image);
    composer.end();
    if (transparent) {
        // The colour of the bottom-left pixel (white for masked pixels) is
        // left out, white inside the picture included.
        const QRgb key = ground.pixel(0, ground.height() - 1);
        for (int y = 0; y < ground.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(ground.scanLine(y));
            for (int x = 0; x < ground.width(); ++x) {
                if (row[x] == key) row[x] = 0;
            }
        }
    }
    image = ground;
    const bool smooth = painter_.testRenderHint(QPainter::SmoothPixmapTransform);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_.drawImage(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), image);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

void QtPictureCanvas::DrawText(int x, int y, std::string_view text, TColor color, TColor background) {
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics metrics(painter_.font());
    painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()), ToQColor(background));
    painter_.setPen(ToQColor(color));
    painter_.drawText(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()), Qt::AlignLeft | Qt::AlignTop,
                      string);
}

}  // namespace tavones
