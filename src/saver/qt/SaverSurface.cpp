#include "saver/qt/SaverSurface.h"

#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintDevice>

#include "gfx/Canvas.h"

namespace tavones {
namespace {

// Backing-store formats whose pixels are our 0xAARRGGBB words as they are
// (our pixels are opaque, so premultiplying changes nothing).
bool IsDirectFormat(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

Bitmap Wrap(QImage& image) {
    return Bitmap(reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
                  static_cast<int>(image.bytesPerLine() / 4));
}

// Nearest-pixel stretch of all of `source` over all of `target`.
void Stretch(const Bitmap& source, Bitmap& target) {
    Canvas(target).CopyRect({0, 0, target.Width(), target.Height()}, source, {0, 0, source.Width(), source.Height()});
}

}  // namespace

SaverSurface::SaverSurface(QWindow* parent) : QWindow(parent), store_(this) { setSurfaceType(QSurface::RasterSurface); }

QSize SaverSurface::DeviceSize() const { return size() * devicePixelRatio(); }

bool SaverSurface::Present(QSize frameSize, const std::function<void(Bitmap&)>& draw) {
    if (frameSize.isEmpty()) return false;
    auto drawStaged = [&]() -> Bitmap& {
        if (staging_.Width() != frameSize.width() || staging_.Height() != frameSize.height())
            staging_.SetSize(frameSize.width(), frameSize.height());
        draw(staging_);
        return staging_;
    };
    if (!isExposed()) {
        drawStaged();
        return false;
    }
    const QRect area(QPoint(0, 0), size());
    store_.beginPaint(area);
    auto* image = dynamic_cast<QImage*>(store_.paintDevice());
    bool shown = false;
    if (image != nullptr && IsDirectFormat(image->format())) {
        Bitmap target = Wrap(*image);
        if (image->size() == frameSize) {
            draw(target);
        } else {
            Stretch(drawStaged(), target);
        }
        shown = true;
    } else {
        drawStaged();
    }
    store_.endPaint();
    if (shown) {
        store_.flush(area);
        shownSize_ = DeviceSize();
    }
    return shown;
}

bool SaverSurface::ShowAgain() {
    if (!isExposed() || shownSize_.isEmpty() || shownSize_ != DeviceSize()) return false;
    store_.flush(QRect(QPoint(0, 0), size()));
    return true;
}

void SaverSurface::PresentBlack() {
    if (!isExposed()) return;
    const QRect area(QPoint(0, 0), size());
    store_.beginPaint(area);
    if (auto* image = dynamic_cast<QImage*>(store_.paintDevice())) image->fill(Qt::black);
    store_.endPaint();
    store_.flush(area);
}

void SaverSurface::exposeEvent(QExposeEvent*) {
    if (isExposed()) emit Exposed();
}

void SaverSurface::resizeEvent(QResizeEvent*) {
    store_.resize(size());
    shownSize_ = QSize();
    emit Resized();
}

void SaverSurface::mousePressEvent(QMouseEvent*) {
    pressed_ = true;
    emit MouseButton();
}

void SaverSurface::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseButton();
    const bool click = pressed_ && QRect(QPoint(0, 0), size()).contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit Clicked();
}

void SaverSurface::mouseDoubleClickEvent(QMouseEvent*) {
    pressed_ = true;
    emit DoubleClicked();
}

void SaverSurface::mouseMoveEvent(QMouseEvent*) { emit MouseMoved(); }

void SaverSurface::keyPressEvent(QKeyEvent* event) { emit KeyPressed(event->key()); }

bool SaverSurface::event(QEvent* event) {
    if (event->type() == QEvent::Close) {
        // The saver window decides whether and how to close; the window stays until then.
        event->ignore();
        emit CloseRequested();
        return true;
    }
    return QWindow::event(event);
}

}  // namespace tavones
