#pragma once

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QRect>
#include <vector>

#include "about/AboutBoxView.h"
#include "about/TZanAboutBox.h"

class QLabel;
class QPushButton;
class QGroupBox;

namespace tavones {

class AboutServices;
class BevelPanel;
class LinkLabel;

// The about box: a picture, the product name and version centred beside it,
// a comment, the maker's details and two links (problem-report mail, web
// page). Laid out in the pixels of its design and kept at those pixels on any
// screen (see TZanAboutBox::FormActivate). Controls carry the object
// names of the design (Panel, ProgramIcon, LblProductName, ...).
class QtAboutBox : public QDialog, public AboutBoxView {
    Q_OBJECT
public:
    // `services` must outlive the box.
    QtAboutBox(QWidget* parent, AboutServices& services);
    ~QtAboutBox() override;

    TZanAboutBox& Presenter() { return presenter_; }

    // AboutBoxView
    void SetPicture(const Bitmap& picture) override;
    int ProgramIconRight() const override;
    int PanelClientWidth() const override;
    int GroupBoxClientWidth() const override;
    int ClientWidth() const override;
    void SetLabelText(CentredLabel label, const std::string& text) override;
    std::string LabelText(CentredLabel label) const override;
    int LabelWidth(CentredLabel label) const override;
    void SetLabelLeft(CentredLabel label, int left) override;
    void SetCaption(const std::string& caption) override;
    void SetComment(const std::string& text, int left, int top, int width) override;
    bool IsShowing() const override;
    void BringToFront() override;
    ModalResult ShowModal() override;
    void Hide() override;
    int LayoutPixelsPerInch() const override;
    int ScreenPixelsPerInch() const override;
    void ScaleBy(int multiplier, int divisor) override;
    void SetWaitCursor(bool waiting) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A control with its place (in layout pixels, relative to its parent) and
    // its font's pixel size at the layout's scale (0: the parent's font).
    struct Placed {
        QWidget* widget;
        QRect design;
        QFont font;
        int fontPixels;
        bool sizesToText;
    };

    Placed& Add(QWidget* widget, const char* name, QRect design, int fontPixels, bool bold, bool sizesToText);
    Placed& Find(const QWidget* widget);
    const Placed& Find(const QWidget* widget) const;
    QLabel* StaticLabel(QWidget* parent, const char* name, QRect design, int fontPixels, bool bold,
                        const QColor& colour, const QString& text, Qt::Alignment alignment = {});
    void SizeToText(Placed& placed);
    void Place(Placed& placed);
    void Relayout();
    QLabel* CentredLabelWidget(CentredLabel label) const;

    TZanAboutBox presenter_;
    std::vector<Placed> placed_;
    double scale_ = 1.0;
    QImage picture_;

    BevelPanel* panel_ = nullptr;
    QLabel* programIcon_ = nullptr;
    QLabel* lblProductName_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QGroupBox* groupBox1_ = nullptr;
    QLabel* lblVerComment_ = nullptr;
    LinkLabel* lblEmail_ = nullptr;
    LinkLabel* label4_ = nullptr;
    QPushButton* okButton_ = nullptr;
    int waitCursors_ = 0;
};

}  // namespace tavones
