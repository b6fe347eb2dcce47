#pragma once

#include <QLabel>

namespace tavones {

// A label that acts as a link: a click (press and release on it) emits
// activated once. A double-click also acts only once, so it never sends two
// mails or opens two pages.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace tavones
