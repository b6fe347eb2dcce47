#include "options/qt/QtOptionsDialog.h"

#include <climits>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "options/ControlTable.h"
#include "options/PictureChooser.h"
#include "options/TFmEvoOptions.h"
#include "options/qt/ColorSwatch.h"
#include "options/qt/PictureBox.h"
#include "options/qt/QtColor.h"
#include "options/qt/QtPictureChooser.h"

namespace tavones {
namespace {

using C = ControlId;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A 16 x 16 picture over white, as the species items and the picture box
// show it.
QImage OnWhite(const QImage& picture) {
    QImage ground(16, 16, QImage::Format_ARGB32);
    ground.fill(Qt::white);
    if (!picture.isNull()) {
        QPainter painter(&ground);
        painter.drawImage(0, 0, picture);
    }
    return ground;
}

// Sharp pixels at every scale the desktop may use.
QIcon CrispIcon(const QImage& image) {
    QIcon icon;
    if (image.isNull()) return icon;
    for (int scale : {1, 2, 3}) {
        icon.addPixmap(
            QPixmap::fromImage(image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    }
    return icon;
}

QSlider* MakeSlider(int tickInterval) {
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(tickInterval);
    return slider;
}

QSpinBox* MakeSpin(int minimumWidth = 70) {
    auto* spin = new QSpinBox;
    spin->setMinimumWidth(minimumWidth);
    spin->setAccelerated(true);
    return spin;
}

QPushButton* MakeButton(const char* caption) { return new QPushButton(QString::fromUtf8(caption)); }

}  // namespace

QtOptionsDialog::QtOptionsDialog(Settings& settings, OptionsDialogServices services, QWidget* parent)
    : QDialog(parent), settings_(settings), services_(std::move(services)) {
    presenter_ = std::make_unique<TFmEvoOptions>(settings_, *this, services_.LoadSettings, services_.PictureCount);
    setWindowTitle(QStringLiteral("Settings for Tavones Daro"));
    setObjectName(QStringLiteral("FmEvoOptions"));

    auto* pages = Named(C::DialogTabs, new QTabWidget);
    auto* optionPages = Named(C::SaverOptionTabs, new QTabWidget);
    optionPages->addTab(BuildSaverAppearance(), MaskedIcon(28), QStringLiteral("&Appearance"));
    optionPages->addTab(BuildGeneral(), MaskedIcon(63), QStringLiteral("&General"));
    auto* optionsTab = new QWidget;
    optionsTab->setObjectName(QStringLiteral("TabSheetGameOptions"));
    auto* optionsLayout = new QVBoxLayout(optionsTab);
    optionsLayout->addWidget(optionPages);
    pages->addTab(optionsTab, MaskedIcon(15), QStringLiteral("&Saver Options"));
    pages->addTab(BuildSpeciesPage(), MaskedIcon(0), QStringLiteral("&Creature Properties"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addWidget(BuildButtonRow());
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Enter accepts, as on every desktop dialog (only a button that already
    // sits in the dialog can be made its default).
    static_cast<QPushButton*>(Widget(C::OkButton))->setDefault(true);

    for (int i = 0; i < ControlCount; ++i) Wire(static_cast<ControlId>(i));

    presenter_->FormCreate();
    presenter_->FormShow();
    for (int i = 0; i < ControlCount; ++i) ControlChanged(static_cast<ControlId>(i));
    SetOwnerWindow(services_.OwnerWindow);
    // Key events reach the focused child, not the dialog: watch them all.
    QApplication::instance()->installEventFilter(this);
}

QtOptionsDialog::~QtOptionsDialog() {
    QApplication::instance()->removeEventFilter(this);
    // The controls outlive this part of the dialog: a spin box that loses
    // the focus as they go reports editingFinished, which must not reach a
    // presenter whose view is half gone.
    for (QWidget* widget : widgets_)
        if (widget != nullptr) QObject::disconnect(widget, nullptr, this, nullptr);
    presenter_->FormDestroy();
    delete ownerWindow_;
}

bool QtOptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::AltModifier || key->key() < Qt::Key_A || key->key() > Qt::Key_Z) return false;
    if (type == QEvent::ShortcutOverride) {
        // Taken here: no mnemonic of the toolkit's runs, the key press comes.
        event->accept();
        return true;
    }
    presenter_->UserAccessKey(static_cast<char>('A' + (key->key() - Qt::Key_A)));
    return true;
}

template <class W>
W* QtOptionsDialog::Named(ControlId id, W* widget) {
    const std::string_view name = FormName(id);
    widget->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    widgets_[static_cast<std::size_t>(id)] = widget;
    return widget;
}

QLabel* QtOptionsDialog::Caption(const char* text, QWidget* buddy) {
    auto* label = new QLabel(QString::fromUtf8(text));
    if (buddy != nullptr) label->setBuddy(buddy);
    return label;
}

QLabel* QtOptionsDialog::NamedCaption(ControlId id, const char* text, QWidget* buddy) {
    return Named(id, Caption(text, buddy));
}

QIcon QtOptionsDialog::ItemIcon(int picture) const {
    return CrispIcon(OnWhite(services_.Picture ? services_.Picture(picture) : QImage()));
}

QIcon QtOptionsDialog::MaskedIcon(int picture) const {
    return services_.Picture ? CrispIcon(services_.Picture(picture)) : QIcon();
}

// ---- building ----------------------------------------------------------------

QWidget* QtOptionsDialog::BuildButtonRow() {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("ButtonPanel"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 0);
    QStyle* s = style();
    auto* about = Named(C::AboutButton,
                        new QPushButton(s->standardIcon(QStyle::SP_MessageBoxInformation), QStringLiteral("About")));
    auto* help =
        Named(C::HelpButton, new QPushButton(s->standardIcon(QStyle::SP_DialogHelpButton), QStringLiteral("&Help")));
    // Alt+H goes to "&History" and "&Horizontal" where a page has them; F1
    // is the desktop's key for Help everywhere.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, help, &QPushButton::click);
    auto* defaults = Named(C::DefaultsButton, MakeButton("&Defaults"));
    auto* ok = Named(C::OkButton, new QPushButton(s->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK")));
    auto* cancel = Named(C::CancelButton,
                         new QPushButton(s->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Cancel")));
    about->setToolTip(QStringLiteral("About Box"));
    help->setToolTip(QStringLiteral("Help (F1)"));
    defaults->setToolTip(QStringLiteral("Restore default settings"));
    ok->setToolTip(QStringLiteral("Accept setting changes"));
    cancel->setToolTip(QStringLiteral("Discard changes"));
    for (QPushButton* button : {about, help, defaults}) {
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    layout->addStretch(1);
    layout->addWidget(ok);
    layout->addWidget(cancel);
    return row;
}

QWidget* QtOptionsDialog::BuildSaverAppearance() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet4"));
    auto* show = new QGroupBox(QStringLiteral(" Show "));
    auto* showLayout = new QHBoxLayout(show);
    showLayout->addWidget(Named(C::ShowActivityBox, new QCheckBox(QStringLiteral("&Activity"))));
    showLayout->addWidget(Named(C::ShowCensusBox, new QCheckBox(QStringLiteral("&Census"))));
    showLayout->addWidget(Named(C::ShowLegendBox, new QCheckBox(QStringLiteral("&Legend"))));
    showLayout->addWidget(Named(C::ShowHistoryBox, new QCheckBox(QStringLiteral("&History"))));

    auto* colors = new QGridLayout;
    colors->setHorizontalSpacing(12);
    const struct {
        ControlId label, shape, button;
        const char* caption;
        int height;
    } rows[] = {
        {C::BackColorLabel, C::BackColorSwatch, C::BackColorButton, "&Background Color", 25},
        {C::TextColorLabel, C::TextColorSwatch, C::TextColorButton, "&Text Color", 8},
        {C::LineColorLabel, C::LineColorSwatch, C::LineColorButton, "L&ine Color", 8},
    };
    int r = 0;
    for (const auto& row : rows) {
        auto* button = Named(row.button, MakeButton("Select"));
        colors->addWidget(NamedCaption(row.label, row.caption, button), r, 0);
        colors->addWidget(Named(row.shape, new ColorSwatch(50, row.height)), r, 1, Qt::AlignCenter);
        colors->addWidget(button, r, 2);
        ++r;
    }
    colors->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(show);
    layout->addSpacing(8);
    layout->addLayout(colors);
    layout->addStretch(1);
    return page;
}

QWidget* QtOptionsDialog::BuildGeneral() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet5"));
    auto* layout = new QVBoxLayout(page);

    auto* top = new QGridLayout;
    auto* maximum = Named(C::MaxPopulationSpin, MakeSpin(90));
    top->addWidget(Caption("&Maximum Population", maximum), 0, 0);
    top->addWidget(maximum, 1, 0);
    auto* required = Caption("Required");
    required->setObjectName(QStringLiteral("Label31"));
    top->addWidget(required, 0, 2, Qt::AlignRight);
    auto* figure = NamedCaption(C::RequiredPopulationLabel, "");
    QFont bold = figure->font();
    bold.setBold(true);
    bold.setPixelSize(20);
    figure->setFont(bold);
    top->addWidget(figure, 1, 2, Qt::AlignRight);
    top->setColumnStretch(1, 1);
    layout->addLayout(top);

    auto* speedPanel = new QWidget;
    speedPanel->setObjectName(QStringLiteral("Panel3"));
    auto* speed = new QGridLayout(speedPanel);
    speed->setContentsMargins(0, 0, 0, 0);
    auto* tick = Named(C::SimulationSpeedSlider, MakeSlider(1));
    speed->addWidget(Caption("&Simulation Speed", tick), 0, 0, 1, 3);
    speed->addWidget(Caption("Slow"), 1, 0);
    speed->addWidget(tick, 1, 1);
    speed->addWidget(Caption("Fast"), 1, 2);
    layout->addWidget(speedPanel);

    auto* scrolling = new QGroupBox(QStringLiteral(" Scrolling "));
    auto* grid = new QGridLayout(scrolling);
    const struct {
        ControlId check, stepLabel, step, dirLabel, dir;
        const char *checkCaption, *stepCaption, *dirCaption;
    } directions[] = {
        {C::VertScrollBox, C::VertStepLabel, C::VertStepSpin, C::VertDirectionLabel, C::VertDirectionSelector,
         "&Vertical", "S&tep", "&Direction"},
        {C::HorizScrollBox, C::HorizStepLabel, C::HorizStepSpin, C::HorizDirectionLabel, C::HorizDirectionSelector,
         "&Horizontal", "St&ep", "D&irection"},
    };
    int r = 0;
    for (const auto& d : directions) {
        auto* step = Named(d.step, MakeSpin(60));
        auto* dir = Named(d.dir, new QComboBox);
        dir->setMinimumWidth(110);
        grid->addWidget(Named(d.check, new QCheckBox(QString::fromUtf8(d.checkCaption))), r, 0);
        grid->addWidget(NamedCaption(d.stepLabel, d.stepCaption, step), r, 1, Qt::AlignRight);
        grid->addWidget(step, r, 2);
        grid->addWidget(NamedCaption(d.dirLabel, d.dirCaption, dir), r, 3, Qt::AlignRight);
        grid->addWidget(dir, r, 4);
        ++r;
    }
    auto* delay = Named(C::ScrollSpeedSlider, MakeSlider(2));
    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(NamedCaption(C::ScrollSpeedLabel, "S&peed", delay));
    speedRow->addSpacing(8);
    speedRow->addWidget(NamedCaption(C::ScrollSlowLabel, "Slow"));
    speedRow->addWidget(delay, 1);
    speedRow->addWidget(NamedCaption(C::ScrollFastLabel, "Fast"));
    grid->addLayout(speedRow, r, 0, 1, 5);
    grid->setColumnStretch(0, 1);
    layout->addWidget(scrolling);

    auto* restarting = new QGroupBox(QStringLiteral(" Restarting "));
    auto* restart = new QGridLayout(restarting);
    auto* cycles = Named(C::StableCyclesSpin, MakeSpin(80));
    restart->addWidget(Named(C::AutoRecreateBox, new QCheckBox(QStringLiteral("&Repopulate after"))), 0, 0);
    restart->addWidget(cycles, 0, 1);
    restart->addWidget(NamedCaption(C::StableCyclesLabel, "static &cycles", cycles), 0, 2);
    restart->addWidget(Named(C::EvolutionBox, new QCheckBox(QStringLiteral("Ev&olve"))), 1, 0);
    restart->setColumnStretch(3, 1);
    layout->addWidget(restarting);
    layout->addStretch(1);
    return page;
}

QWidget* QtOptionsDialog::BuildSpeciesPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetCreatureProperties"));
    auto* layout = new QVBoxLayout(page);

    auto* selector = new QWidget;
    selector->setObjectName(QStringLiteral("Panel2"));
    auto* selectorLayout = new QHBoxLayout(selector);
    selectorLayout->setContentsMargins(0, 0, 0, 0);
    auto* species = Named(C::SpeciesSelector, new QComboBox);
    species->setFixedWidth(300);
    species->setMaxVisibleItems(12);
    species->setIconSize(QSize(16, 16));
    QLabel* selectorCaption = Caption("&Creature", species);
    selectorCaption->setObjectName(QStringLiteral("CreatureCaption"));
    selectorLayout->addWidget(selectorCaption);
    selectorLayout->addWidget(species);
    selectorLayout->addStretch(1);
    layout->addWidget(selector);

    auto* subPages = Named(C::SpeciesTabs, new QTabWidget);
    subPages->addTab(BuildSpeciesAppearance(), MaskedIcon(28), QStringLiteral("&Appearance"));
    subPages->addTab(BuildSpeciesSettings(), MaskedIcon(63), QStringLiteral("&Settings"));
    subPages->addTab(BuildDiet(), MaskedIcon(14), QStringLiteral("&Diet"));
    layout->addWidget(subPages, 1);
    return page;
}

QWidget* QtOptionsDialog::BuildSpeciesAppearance() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet3"));
    auto* layout = new QVBoxLayout(page);
    auto* form = new QGridLayout;

    auto* name = Named(C::DisplayNameEdit, new QLineEdit);
    auto* description = Named(C::DescriptionEdit, new QLineEdit);
    form->addWidget(Caption("Display &Name", name), 0, 0);
    form->addWidget(name, 0, 1, 1, 2);
    form->addWidget(Caption("D&escription", description), 1, 0);
    form->addWidget(description, 1, 1, 1, 3);

    auto* image = Named(C::SpeciesPicture, new PictureBox(32, 32));
    auto* selectImage = Named(C::PictureButton, MakeButton("Select"));
    form->addWidget(Caption("&Picture", selectImage), 2, 0);
    form->addWidget(image, 2, 1, Qt::AlignLeft);
    form->addWidget(selectImage, 2, 2, Qt::AlignLeft);

    auto* bar = Named(C::HistoryColorSwatch, new ColorSwatch(50, 6));
    auto* selectColor = Named(C::HistoryColorButton, MakeButton("Select"));
    form->addWidget(Caption("&History Color", selectColor), 3, 0);
    form->addWidget(bar, 3, 1, Qt::AlignLeft | Qt::AlignVCenter);
    form->addWidget(selectColor, 3, 2, Qt::AlignLeft);
    form->setColumnStretch(3, 1);
    layout->addLayout(form);

    auto* show = new QGroupBox(QStringLiteral("Show"));
    auto* showLayout = new QHBoxLayout(show);
    showLayout->addWidget(Named(C::SpeciesShowSexBox, new QCheckBox(QStringLiteral("Se&x"))));
    showLayout->addWidget(Named(C::SpeciesShowEnergyBox, new QCheckBox(QStringLiteral("Energ&y"))));
    showLayout->addWidget(Named(C::SpeciesShowActivityBox, new QCheckBox(QStringLiteral("&Activity"))));
    showLayout->addWidget(Named(C::SpeciesShowPartnerBox, new QCheckBox(QStringLiteral("Par&tner"))));
    layout->addWidget(show);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Named(C::ApplyNameButton, MakeButton("App&ly Name Change")));
    buttons->addWidget(Named(C::CopyShowToAllButton, MakeButton("C&opy \"Show\" Properties to all")));
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addStretch(1);
    return page;
}

QWidget* QtOptionsDialog::BuildSpeciesSettings() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto* layout = new QVBoxLayout(page);

    auto* top = new QGridLayout;
    auto* count = Named(C::StartingCountSpin, MakeSpin());
    top->addWidget(Caption("Start &with", count), 0, 0);
    top->addWidget(count, 0, 1);
    top->addWidget(NamedCaption(C::PluralNameLabel, ""), 0, 2);
    top->addWidget(Named(C::PlantBox, new QCheckBox(QStringLiteral("&Plant "))), 0, 4, Qt::AlignRight);
    auto* metabolism = Named(C::MetabolismSlider, MakeSlider(2));
    auto* metabolismSpin = Named(C::MetabolismSpin, MakeSpin());
    top->addWidget(Caption("&Metabolism", metabolism), 1, 0);
    top->addWidget(metabolism, 1, 1, 1, 3);
    top->addWidget(metabolismSpin, 1, 4);
    top->setColumnStretch(3, 1);
    layout->addLayout(top);

    auto* energy = new QGroupBox(QStringLiteral("Energy"));
    auto* energyLayout = new QGridLayout(energy);
    auto* minTrack = Named(C::MinEnergySlider, MakeSlider(50));
    auto* minSpin = Named(C::MinEnergySpin, MakeSpin());
    auto* maxTrack = Named(C::MaxEnergySlider, MakeSlider(50));
    auto* maxSpin = Named(C::MaxEnergySpin, MakeSpin());
    energyLayout->addWidget(Caption("M&in", minSpin), 0, 0);
    energyLayout->addWidget(minTrack, 0, 1);
    energyLayout->addWidget(minSpin, 0, 2);
    energyLayout->addWidget(Caption("M&ax", maxSpin), 1, 0);
    energyLayout->addWidget(maxTrack, 1, 1);
    energyLayout->addWidget(maxSpin, 1, 2);
    energyLayout->setColumnStretch(1, 1);
    layout->addWidget(energy);

    auto* breeding = new QGroupBox(QStringLiteral(" Breeding "));
    auto* breedingLayout = new QGridLayout(breeding);
    auto* influence = Named(C::InfluenceDistanceSpin, MakeSpin());
    auto* babies = Named(C::ChildrenSpin, MakeSpin());
    auto* birth = Named(C::BirthEnergySpin, MakeSpin());
    breedingLayout->addWidget(Caption("In&Fluence", influence), 0, 0);
    breedingLayout->addWidget(influence, 0, 1);
    breedingLayout->addWidget(Caption("&Number  Babies", babies), 0, 3);
    breedingLayout->addWidget(babies, 0, 4);
    breedingLayout->addWidget(Caption("&Birth Energy", birth), 1, 0);
    breedingLayout->addWidget(birth, 1, 1);
    breedingLayout->setColumnStretch(2, 1);
    breedingLayout->setColumnStretch(5, 1);
    layout->addWidget(breeding);
    layout->addStretch(1);
    return page;
}

QWidget* QtOptionsDialog::BuildDiet() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet2"));
    auto* layout = new QHBoxLayout(page);

    const auto makeList = [this](ControlId id) {
        auto* list = Named(id, new QListWidget);
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setIconSize(QSize(16, 16));
        list->setUniformItemSizes(true);
        // Share the page's width instead of asking for the list's wide default.
        list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        list->setMinimumSize(110, 120);
        return list;
    };

    auto* panel = Named(C::DietPanel, new QWidget);
    auto* panelLayout = new QGridLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto* available = makeList(C::AvailableFoodsList);
    auto* eat = makeList(C::EatList);
    panelLayout->addWidget(Caption("&Available Foods", available), 0, 0);
    panelLayout->addWidget(available, 1, 0);
    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    for (const auto& [id, caption] : {std::pair{C::IncludeButton, ">"}, std::pair{C::IncludeAllButton, ">>"},
                                      std::pair{C::ExcludeButton, "<"}, std::pair{C::ExcludeAllButton, "<<"}}) {
        auto* button = Named(id, MakeButton(caption));
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral(">>")) + 24);
        button->setAutoDefault(false);
        moves->addWidget(button);
    }
    moves->addStretch(1);
    panelLayout->addLayout(moves, 1, 1);
    panelLayout->addWidget(Caption("Eat", eat), 0, 2);
    panelLayout->addWidget(eat, 1, 2);

    auto* plants = NamedCaption(C::PlantNoteLabel, "Plants can only be eaten !");
    plants->setAlignment(Qt::AlignCenter);

    auto* eatenByPanel = new QWidget;
    eatenByPanel->setObjectName(QStringLiteral("Panel4"));
    auto* eatenByLayout = new QVBoxLayout(eatenByPanel);
    eatenByLayout->setContentsMargins(0, 0, 0, 0);
    auto* eatenBy = makeList(C::EatenByList);
    eatenByLayout->addWidget(Caption("Eaten by", eatenBy));
    eatenByLayout->addWidget(eatenBy, 1);
    eatenByPanel->setFixedWidth(115);

    // The note stands where the lists stood, and the page keeps its size.
    QSizePolicy keep = panel->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    panel->setSizePolicy(keep);
    auto* foods = new QGridLayout;
    foods->addWidget(panel, 0, 0);
    foods->addWidget(plants, 0, 0);
    layout->addLayout(foods, 1);
    layout->addWidget(eatenByPanel);
    return page;
}

// ---- the user's actions -------------------------------------------------------

void QtOptionsDialog::Wire(ControlId id) {
    QWidget* widget = Widget(id);
    if (widget == nullptr) return;
    TFmEvoOptions& p = *presenter_;
    switch (KindOf(id)) {
        case ControlKind::PageControl:
            connect(static_cast<QTabWidget*>(widget), &QTabWidget::currentChanged, this, [this, id](int page) {
                if (!syncing_) presenter_->UserSelectPage(id, page);
            });
            break;
        case ControlKind::Button:
            connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this, [&p, id] { p.UserClick(id); });
            break;
        case ControlKind::CheckBox:
            connect(static_cast<QCheckBox*>(widget), &QCheckBox::clicked, this,
                    [&p, id](bool checked) { p.UserSetChecked(id, checked); });
            break;
        case ControlKind::Slider:
            connect(static_cast<QSlider*>(widget), &QSlider::valueChanged, this, [this, id](int value) {
                if (!syncing_) presenter_->UserSetPosition(id, value);
            });
            break;
        case ControlKind::SpinEdit: {
            auto* spin = static_cast<QSpinBox*>(widget);
            connect(spin, &QSpinBox::valueChanged, this, [this, id](int value) {
                if (!syncing_) presenter_->UserSetSpinText(id, std::to_string(value));
            });
            connect(spin, &QSpinBox::editingFinished, this, [this, id] {
                if (!syncing_) presenter_->UserLeaveSpin(id);
            });
            break;
        }
        case ControlKind::Edit:
            connect(static_cast<QLineEdit*>(widget), &QLineEdit::textEdited, this,
                    [&p, id](const QString& text) { p.UserSetText(id, text.toStdString()); });
            break;
        case ControlKind::DropDown:
            connect(static_cast<QComboBox*>(widget), &QComboBox::activated, this, [this, id](int index) {
                // Picking the item already shown is no change.
                if (index != presenter_->State(id).ItemIndex) presenter_->UserSelectItem(id, index);
            });
            break;
        case ControlKind::List: {
            auto* list = static_cast<QListWidget*>(widget);
            connect(list, &QListWidget::itemSelectionChanged, this, [this, id, list] {
                if (syncing_) return;
                std::vector<int> rows;
                for (int i = 0; i < list->count(); ++i) {
                    if (list->item(i)->isSelected()) rows.push_back(i);
                }
                presenter_->UserSetSelection(id, rows);
            });
            break;
        }
        default:
            break;
    }
}

void QtOptionsDialog::reject() {
    // Esc and the close box count as Cancel.
    if (!closing_) presenter_->UserClick(C::CancelButton);
}

// ---- showing the presenter's states -----------------------------------------

void QtOptionsDialog::ShowItems(ControlId id) {
    // Entries that keep their texts are updated in place, so a list keeps its
    // scroll position and a drop-down is not rebuilt under the user's pick.
    const ControlState& state = presenter_->State(id);
    const auto icon = [this, pictures = Info(id).ItemPictures](const ListItem& item) {
        // An empty entry shows nothing.
        return pictures && !item.Text.empty() ? ItemIcon(presenter_->ItemPicture(item)) : QIcon();
    };
    const int count = static_cast<int>(state.Items.size());
    QWidget* widget = Widget(id);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        bool same = combo->count() == count;
        for (int i = 0; same && i < count; ++i) {
            same = combo->itemText(i) == Text(state.Items[static_cast<std::size_t>(i)].Text);
        }
        if (!same) combo->clear();
        for (int i = 0; i < count; ++i) {
            const ListItem& item = state.Items[static_cast<std::size_t>(i)];
            if (same) {
                combo->setItemIcon(i, icon(item));
            } else {
                combo->addItem(icon(item), Text(item.Text));
            }
        }
        combo->setCurrentIndex(state.ItemIndex);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        bool same = list->count() == count;
        for (int i = 0; same && i < count; ++i) {
            same = list->item(i)->text() == Text(state.Items[static_cast<std::size_t>(i)].Text);
        }
        if (!same) list->clear();
        for (int i = 0; i < count; ++i) {
            const ListItem& item = state.Items[static_cast<std::size_t>(i)];
            QListWidgetItem* entry = same ? list->item(i) : new QListWidgetItem(Text(item.Text), list);
            entry->setIcon(icon(item));
            entry->setSelected(item.Selected);
        }
    }
}

void QtOptionsDialog::ControlChanged(ControlId id) {
    QWidget* widget = Widget(id);
    if (widget == nullptr) return;
    const ControlState& state = presenter_->State(id);
    const bool wasSyncing = syncing_;
    syncing_ = true;
    const QSignalBlocker blocker(widget);
    widget->setEnabled(state.Enabled);
    const ControlInfo& info = Info(id);
    if (info.CanHide) widget->setVisible(state.Visible);
    switch (info.Kind) {
        case ControlKind::PageControl:
            static_cast<QTabWidget*>(widget)->setCurrentIndex(state.Position);
            break;
        case ControlKind::CheckBox:
            static_cast<QCheckBox*>(widget)->setChecked(state.Checked);
            break;
        case ControlKind::Label:
            if (info.ShowsText) static_cast<QLabel*>(widget)->setText(Text(state.Text));
            break;
        case ControlKind::ColorSwatch:
            static_cast<ColorSwatch*>(widget)->SetColor(ToQColor(state.Color));
            break;
        case ControlKind::Slider: {
            auto* slider = static_cast<QSlider*>(widget);
            slider->setRange(state.Min, state.Max);
            slider->setValue(state.Position);
            break;
        }
        case ControlKind::SpinEdit: {
            auto* spin = static_cast<QSpinBox*>(widget);
            const int min = state.Unlimited() ? INT_MIN : state.Min;
            const int max = state.Unlimited() ? INT_MAX : state.Max;
            if (spin->minimum() != min || spin->maximum() != max) spin->setRange(min, max);
            if (spin->value() != state.SpinValue()) spin->setValue(state.SpinValue());
            break;
        }
        case ControlKind::Edit: {
            auto* edit = static_cast<QLineEdit*>(widget);
            edit->setMaxLength(state.MaxLength > 0 ? state.MaxLength : 32767);
            if (edit->text() != Text(state.Text)) edit->setText(Text(state.Text));
            break;
        }
        case ControlKind::DropDown:
        case ControlKind::List:
            ShowItems(id);
            break;
        case ControlKind::Picture:
            static_cast<PictureBox*>(widget)->SetImage(
                OnWhite(services_.Picture ? services_.Picture(state.Picture) : QImage()));
            break;
        default:
            break;
    }
    syncing_ = wasSyncing;
}

void QtOptionsDialog::FocusControl(ControlId id) {
    if (QWidget* widget = Widget(id)) widget->setFocus();
}

// ---- services -------------------------------------------------------------------

TColor QtOptionsDialog::SelectColor(TColor color) {
    const QColor picked = QColorDialog::getColor(ToQColor(color), this);
    return picked.isValid() ? FromQColor(picked) : color;
}

bool QtOptionsDialog::ChoosePicture(PictureChooser& chooser) {
    QtPictureChooser window(chooser, services_.Picture, this);
    return window.exec() == QDialog::Accepted;
}

void QtOptionsDialog::ShowNotice(const std::string& text) { QMessageBox::information(this, windowTitle(), Text(text)); }

void QtOptionsDialog::ShowHelp() {
    // The program finds the manual (OpenManual); without it there is none.
    if (services_.ShowHelp) {
        services_.ShowHelp(this);
    } else {
        QApplication::beep();
    }
}

void QtOptionsDialog::ShowAbout() {
    if (services_.ShowAbout) {
        services_.ShowAbout(this);
        return;
    }
    QMessageBox::about(this, QStringLiteral("Tavones Daro"), QStringLiteral("Tavones Daro " TAVONES_VERSION));
}

void QtOptionsDialog::CloseDialog(bool accepted) {
    closing_ = true;
    done(accepted ? QDialog::Accepted : QDialog::Rejected);
    closing_ = false;
}

void QtOptionsDialog::SetOwnerWindow(std::uint32_t owner) {
    if (owner == 0) return;
    // A foreign window that no longer exists only makes the window system
    // ignore the hint.
    ownerWindow_ = QWindow::fromWinId(static_cast<WId>(owner));
    if (ownerWindow_ == nullptr) return;
    winId();
    if (QWindow* window = windowHandle()) window->setTransientParent(ownerWindow_);
}

}  // namespace tavones
