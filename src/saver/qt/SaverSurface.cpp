#include "saver/qt/SaverSurface.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QRegion>

#include "gfx/PageAdvisor.h"
#include "saver/StretchFrame.h"
#include "saver/qt/SharedScene.h"

namespace tavones {
namespace {

// Backing-store formats whose pixels are our 0xAARRGGBB words as they are
// (our pixels are opaque, so premultiplying changes nothing).
bool IsDirectFormat(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// The union of many rectangles: adding them one by one to a region costs
// the square of their number; halves joined pairwise, sorted from the top
// so that most joins only stack bands, cost little more than their number.
QRegion UnionOf(std::vector<QRect>& rects) {
    std::sort(rects.begin(), rects.end(), [](const QRect& a, const QRect& b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    std::vector<QRegion> level;
    level.reserve(rects.size());
    for (const QRect& r : rects) level.emplace_back(r);
    while (level.size() > 1) {
        std::size_t out = 0;
        for (std::size_t i = 0; i < level.size(); i += 2)
            level[out++] = i + 1 < level.size() ? level[i].united(level[i + 1]) : std::move(level[i]);
        level.resize(out);
    }
    return level.empty() ? QRegion() : std::move(level.front());
}

Bitmap Wrap(QImage& image) {
    return Bitmap(reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
                  static_cast<int>(image.bytesPerLine() / 4));
}

}  // namespace

SaverSurface::SaverSurface(QWindow* parent) : QWindow(parent), store_(this) { setSurfaceType(QSurface::RasterSurface); }

QSize SaverSurface::DeviceSize() const { return size() * devicePixelRatio(); }

bool SaverSurface::PresentShared(QSize frameSize, const PlanChanges& plan) {
    if (shared_ == nullptr || !plan || DeviceSize() != frameSize ||
        !shared_->CanShow(static_cast<std::uint32_t>(winId())))
        return false;
    const std::vector<SceneBlit>& blits = plan(sharedHolds_);
    shared_->Show(static_cast<std::uint32_t>(winId()), blits);
    sharedHolds_ = true;
    storeHolds_ = false;
    // The staging bitmap misses these frames: drawn whole when next used.
    stagingHolds_ = false;
    changed_.clear();
    for (const SceneBlit& b : blits) changed_.push_back(b.Dest);
    share_.Add(changed_, static_cast<double>(frameSize.width()) * frameSize.height());
    shownSize_ = DeviceSize();
    return true;
}

void SaverSurface::WaitShown() {
    if (shared_ != nullptr) shared_->WaitShown();
}

bool SaverSurface::Present(QSize frameSize, const DrawChanges& draw, const PlanChanges& plan) {
    if (frameSize.isEmpty() || !isExposed()) return false;
    if (PresentShared(frameSize, plan)) return true;
    sharedHolds_ = false;
    const QRect area(QPoint(0, 0), size());
    // The backing store takes memory only once a frame goes through it.
    if (store_.size() != size()) store_.resize(size());
    // The whole window is named here since the changes are known only once
    // drawn; a window with alpha has what is named cleared, so it is drawn
    // whole.
    store_.beginPaint(area);
    auto* image = dynamic_cast<QImage*>(store_.paintDevice());
    if (image == nullptr || !IsDirectFormat(image->format())) {
        store_.endPaint();
        return false;
    }
    // The image has an alpha channel even for an opaque window (the format
    // Qt draws fastest); only a window with alpha has the named area cleared.
    const bool holds = storeHolds_ && !format().hasAlpha();
    if (storeFresh_ && pages_ != nullptr)
        pages_->AboutToFill(image->bits(), static_cast<std::size_t>(image->sizeInBytes()));
    storeFresh_ = false;
    Bitmap target = Wrap(*image);
    std::vector<Rect> changed;  // device pixels of the window
    if (image->size() == frameSize) {
        changed = draw(target, holds);
        stagingHolds_ = false;
    } else {
        if (staging_.Width() != frameSize.width() || staging_.Height() != frameSize.height()) {
            staging_.SetSize(frameSize.width(), frameSize.height(), pages_);
            stagingHolds_ = false;
        }
        const std::vector<Rect>& drawn = draw(staging_, stagingHolds_);
        stagingHolds_ = true;
        StretchFrame(staging_, drawn, holds, target, changed);
    }
    store_.endPaint();
    // The backing store takes the window's coordinates, device pixels over
    // the pixel ratio; partly covered ones count whole.
    const qreal ratio = devicePixelRatio() > 0 ? devicePixelRatio() : 1.0;
    rects_.clear();
    for (const Rect& r : changed) {
        const int left = static_cast<int>(std::floor(r.Left / ratio));
        const int top = static_cast<int>(std::floor(r.Top / ratio));
        const int right = static_cast<int>(std::ceil(r.Right / ratio));
        const int bottom = static_cast<int>(std::ceil(r.Bottom / ratio));
        rects_.emplace_back(left, top, right - left, bottom - top);
    }
    const QRegion region = UnionOf(rects_);
    share_.Add(changed, static_cast<double>(target.Width()) * target.Height());
    if (!region.isEmpty()) store_.flush(region);
    storeHolds_ = true;
    shownSize_ = DeviceSize();
    return true;
}

bool SaverSurface::ShowAgain(const std::function<const std::vector<SceneBlit>&()>& whole) {
    if (!isExposed() || shownSize_.isEmpty() || shownSize_ != DeviceSize()) return false;
    if (sharedHolds_) {
        if (!whole || shared_ == nullptr) return false;
        shared_->Show(static_cast<std::uint32_t>(winId()), whole());
        return true;
    }
    store_.flush(QRect(QPoint(0, 0), size()));
    return true;
}

void SaverSurface::PresentBlack() {
    if (!isExposed()) return;
    storeHolds_ = false;
    sharedHolds_ = false;
    const QRect area(QPoint(0, 0), size());
    if (store_.size() != size()) store_.resize(size());
    store_.beginPaint(area);
    if (auto* image = dynamic_cast<QImage*>(store_.paintDevice())) image->fill(Qt::black);
    store_.endPaint();
    store_.flush(area);
}

void SaverSurface::exposeEvent(QExposeEvent*) {
    if (isExposed()) emit Exposed();
}

void SaverSurface::resizeEvent(QResizeEvent*) {
    storeFresh_ = true;
    shownSize_ = QSize();
    storeHolds_ = false;
    sharedHolds_ = false;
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
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // Qt would tell assistive technology of the focus, and starting its
        // bus costs a thread, a connection and a blocking call; a saver has
        // nothing to read out, and no focus handling of its own.
        return true;
    }
    if (event->type() == QEvent::Close) {
        // The saver window decides whether and how to close; the window stays until then.
        event->ignore();
        emit CloseRequested();
        return true;
    }
    return QWindow::event(event);
}

}  // namespace tavones
