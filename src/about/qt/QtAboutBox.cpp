#include "about/qt/QtAboutBox.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <cmath>

#include "about/MakerDetails.h"
#include "about/qt/BevelPanel.h"
#include "about/qt/LinkLabel.h"
#include "gfx/Bitmap.h"

namespace tavones {

namespace {

// The design's sizes, in layout pixels.
constexpr int kClientWidth = 398;
constexpr int kClientHeight = 410;
constexpr int kDefaultFontPixels = 14;
// Qt lays out in logical pixels at 96 per inch and scales them to the screen.
constexpr int kQtLogicalPixelsPerInch = 96;

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);

// The design's faces are not found on Linux; the system's sans face stands in
// for the dialog face, and its telephone and envelope stand in for the symbol
// font's.
QFont SansFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

const QString kTelephone = QString(QChar(0x260E));
const QString kEnvelope = QString(QChar(0x2709));

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

}  // namespace

QtAboutBox::QtAboutBox(QWidget* parent, AboutServices& services)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      presenter_(*this, services) {
    setObjectName(QStringLiteral("ZanAboutBox"));
    setModal(true);
    QFont font = SansFont();
    font.setPixelSize(kDefaultFontPixels);
    font.setBold(true);
    setFont(font);
    SetTextColour(this, kBlack);
    // The button-face colour behind everything.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);

    const MakerDetails& maker = kMakerDetails;
    panel_ = new BevelPanel(this);
    Add(panel_, "Panel", {12, 5, 374, 364}, 0, true, false);

    programIcon_ = new QLabel(panel_);
    Add(programIcon_, "ProgramIcon", {5, 7, 96, 96}, 0, true, false);

    lblProductName_ = StaticLabel(panel_, "LblProductName", {0, 10, 0, 36}, 30, true, kNavy, {});
    Find(lblProductName_).sizesToText = true;
    lblVersion_ = StaticLabel(panel_, "LblVersion", {0, 76, 0, 16}, 0, true, kBlack, {});
    Find(lblVersion_).sizesToText = true;

    groupBox1_ = new QGroupBox(panel_);
    Add(groupBox1_, "GroupBox1", {2, 100, 370, 69}, 0, true, false);
    lblVerComment_ =
        StaticLabel(groupBox1_, "LblVerComment", {8, 15, 354, 50}, 13, false, kBlack, {}, Qt::AlignLeft | Qt::AlignTop);
    lblVerComment_->setWordWrap(true);

    StaticLabel(panel_, "LblWrittenBy", {106, 170, 161, 16}, 15, true, kBlack, FromUtf8(maker.authorLine),
                Qt::AlignHCenter | Qt::AlignTop);
    StaticLabel(panel_, "LblCompany", {114, 195, 144, 20}, 18, true, kRed, FromUtf8(maker.noticeLine),
                Qt::AlignHCenter | Qt::AlignTop);
    StaticLabel(panel_, "Label1", {117, 220, 139, 20}, 18, true, kRed, FromUtf8(maker.makerName),
                Qt::AlignHCenter | Qt::AlignTop);
    StaticLabel(panel_, "LblPhoneSym", {22, 246, 0, 0}, 27, false, kBlack, kTelephone);
    StaticLabel(panel_, "LblVoice", {108, 245, 0, 0}, 0, true, kBlack, FromUtf8(maker.voiceLine));
    StaticLabel(panel_, "LblFax", {115, 268, 0, 0}, 0, true, kBlack, FromUtf8(maker.mobileLine));
    StaticLabel(panel_, "LblMailSym", {22, 278, 0, 0}, 27, false, kBlack, kEnvelope);

    lblEmail_ = new LinkLabel(panel_);
    lblEmail_->setText(FromUtf8(maker.supportAddress));
    lblEmail_->setToolTip(tr("Write a problem report"));
    Add(lblEmail_, "LblEmail", {87, 292, 0, 0}, 0, true, true);
    connect(lblEmail_, &LinkLabel::activated, this, [this] { presenter_.LblEmailClick(); });

    QLabel* www = StaticLabel(panel_, "Label2", {16, 307, 0, 0}, 23, true, kGreen, QStringLiteral("WWW"));
    QFont wwwFont = Find(www).font;
    wwwFont.setItalic(true);
    Find(www).font = wwwFont;

    label4_ = new LinkLabel(panel_);
    label4_->setText(FromUtf8(maker.webAddress));
    label4_->setToolTip(tr("Open the web page"));
    SetTextColour(label4_, kGreen);
    Placed& web = Add(label4_, "Label4", {103, 315, 0, 0}, 15, true, true);
    web.font.setUnderline(true);
    connect(label4_, &LinkLabel::activated, this, [this] { presenter_.Label4DblClick(); });

    StaticLabel(panel_, "LblOrigin", {29, 338, 0, 0}, 0, true, kBlack, FromUtf8(maker.originLine));

    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    okButton_->setDefault(true);
    okButton_->setAutoDefault(true);
    Add(okButton_, "OKButton", {151, 374, 95, 30}, 0, true, false);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    for (Placed& placed : placed_) {
        if (placed.sizesToText) SizeToText(placed);
    }
    Relayout();
    okButton_->setFocus();
}

QtAboutBox::~QtAboutBox() {
    while (waitCursors_ > 0) SetWaitCursor(false);
}

QtAboutBox::Placed& QtAboutBox::Add(QWidget* widget, const char* name, QRect design, int fontPixels, bool bold,
                                    bool sizesToText) {
    widget->setObjectName(QString::fromLatin1(name));
    QFont font = SansFont();
    font.setBold(bold);
    placed_.push_back({widget, design, font, fontPixels > 0 ? fontPixels : kDefaultFontPixels, sizesToText});
    return placed_.back();
}

QtAboutBox::Placed& QtAboutBox::Find(const QWidget* widget) {
    for (Placed& placed : placed_) {
        if (placed.widget == widget) return placed;
    }
    return placed_.front();  // every control is added at construction
}

const QtAboutBox::Placed& QtAboutBox::Find(const QWidget* widget) const {
    return const_cast<QtAboutBox*>(this)->Find(widget);
}

QLabel* QtAboutBox::StaticLabel(QWidget* parent, const char* name, QRect design, int fontPixels, bool bold,
                                const QColor& colour, const QString& text, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    if (alignment) label->setAlignment(alignment);
    SetTextColour(label, colour);
    Add(label, name, design, fontPixels, bold, design.width() == 0);
    return label;
}

void QtAboutBox::SizeToText(Placed& placed) {
    QFont font = placed.font;
    font.setPixelSize(placed.fontPixels);
    const QFontMetrics metrics(font);
    const auto* label = static_cast<const QLabel*>(placed.widget);
    placed.design.setWidth(metrics.horizontalAdvance(label->text()));
    placed.design.setHeight(std::max(placed.design.height(), metrics.height()));
}

void QtAboutBox::Place(Placed& placed) {
    const auto scaled = [this](int value) { return static_cast<int>(std::lround(value * scale_)); };
    const QRect& d = placed.design;
    const QRect rect(scaled(d.left()), scaled(d.top()), scaled(d.right() + 1) - scaled(d.left()),
                     scaled(d.bottom() + 1) - scaled(d.top()));
    placed.widget->setGeometry(rect);
    QFont font = placed.font;
    font.setPixelSize(std::max(1, scaled(placed.fontPixels)));
    placed.widget->setFont(font);
    if (placed.widget == programIcon_ && !picture_.isNull()) {
        // Stretched nearest-pixel, as the picture's pixels are drawn to be seen.
        const qreal ratio = devicePixelRatioF();
        QPixmap pixmap =
            QPixmap::fromImage(picture_.scaled(rect.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        pixmap.setDevicePixelRatio(ratio);
        programIcon_->setPixmap(pixmap);
    }
}

void QtAboutBox::Relayout() {
    setFixedSize(static_cast<int>(std::lround(kClientWidth * scale_)),
                 static_cast<int>(std::lround(kClientHeight * scale_)));
    for (Placed& placed : placed_) Place(placed);
}

QLabel* QtAboutBox::CentredLabelWidget(CentredLabel label) const {
    return label == CentredLabel::ProductName ? lblProductName_ : lblVersion_;
}

void QtAboutBox::SetPicture(const Bitmap& picture) {
    picture_ = QImage(picture.Width(), picture.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.Height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(picture_.scanLine(y));
        std::copy(picture.Row(y), picture.Row(y) + picture.Width(), row);
    }
    Place(Find(programIcon_));
}

int QtAboutBox::ProgramIconRight() const { return Find(programIcon_).design.right() + 1; }

int QtAboutBox::PanelClientWidth() const { return Find(panel_).design.width(); }

int QtAboutBox::GroupBoxClientWidth() const { return Find(groupBox1_).design.width(); }

int QtAboutBox::ClientWidth() const { return kClientWidth; }

void QtAboutBox::SetLabelText(CentredLabel label, const std::string& text) {
    QLabel* widget = CentredLabelWidget(label);
    widget->setText(QString::fromStdString(text));
    Placed& placed = Find(widget);
    SizeToText(placed);
    Place(placed);
}

std::string QtAboutBox::LabelText(CentredLabel label) const { return CentredLabelWidget(label)->text().toStdString(); }

int QtAboutBox::LabelWidth(CentredLabel label) const { return Find(CentredLabelWidget(label)).design.width(); }

void QtAboutBox::SetLabelLeft(CentredLabel label, int left) {
    Placed& placed = Find(CentredLabelWidget(label));
    placed.design.moveLeft(left);
    Place(placed);
}

void QtAboutBox::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void QtAboutBox::SetComment(const std::string& text, int left, int top, int width) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lblVerComment_->setText(shown);
    Placed& placed = Find(lblVerComment_);
    placed.design = QRect(left, top, width, placed.design.height());
    Place(placed);
}

bool QtAboutBox::IsShowing() const { return isVisible(); }

void QtAboutBox::BringToFront() {
    raise();
    activateWindow();
}

AboutBoxView::ModalResult QtAboutBox::ShowModal() {
    // Centred on the desktop the box will show on.
    if (QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = rect();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    return exec() == QDialog::Accepted ? ModalResult::Ok : ModalResult::None;
}

void QtAboutBox::Hide() { hide(); }

int QtAboutBox::LayoutPixelsPerInch() const { return kQtLogicalPixelsPerInch; }

int QtAboutBox::ScreenPixelsPerInch() const {
    const QScreen* shownOn = screen();
    const qreal ratio = shownOn != nullptr ? shownOn->devicePixelRatio() : devicePixelRatioF();
    return static_cast<int>(std::lround(kQtLogicalPixelsPerInch * ratio));
}

void QtAboutBox::ScaleBy(int multiplier, int divisor) {
    if (multiplier <= 0 || divisor <= 0) return;
    scale_ = scale_ * multiplier / divisor;
    Relayout();
}

void QtAboutBox::SetWaitCursor(bool waiting) {
    if (waiting) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++waitCursors_;
    } else if (waitCursors_ > 0) {
        QApplication::restoreOverrideCursor();
        --waitCursors_;
    }
}

void QtAboutBox::keyPressEvent(QKeyEvent* event) {
    // The box has no cancel button: Esc does nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void QtAboutBox::showEvent(QShowEvent* event) {
    // Before the first paint, so the box never shows at the wrong size.
    presenter_.FormActivate();
    QDialog::showEvent(event);
}

void QtAboutBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) presenter_.FormActivate();
    QDialog::changeEvent(event);
}

}  // namespace tavones
