#pragma once

#include <array>
#include <memory>
#include <vector>

#include <QDialog>
#include <QIcon>

#include "options/ControlTable.h"
#include "options/OptionsView.h"
#include "options/qt/OptionsDialogServices.h"

class QBoxLayout;
class QGridLayout;
class QLabel;
class QWindow;

namespace tavones {

class TFmEvoOptions;

// The settings dialog "Settings for Tavones Daro": every named control of
// the presenter as a widget whose object name is the form's name for it. It
// only shows the presenter's states, as the control table's kind and traits
// say, and reports the user's actions; the rules are the presenter's.
// Destroying it records the page memory into the settings.
class QtOptionsDialog : public QDialog, public OptionsView {
    Q_OBJECT
public:
    QtOptionsDialog(Settings& settings, OptionsDialogServices services, QWidget* parent = nullptr);
    ~QtOptionsDialog() override;

    TFmEvoOptions& Presenter() { return *presenter_; }
    // The widget of a named control; null for the hidden ones.
    QWidget* Widget(ControlId id) const { return widgets_[static_cast<std::size_t>(id)]; }

    // The picture over a white square, as the species items show it.
    QIcon ItemIcon(int picture) const;
    // The picture with its mask, as the tabs show it.
    QIcon MaskedIcon(int picture) const;

    void ControlChanged(ControlId id) override;
    void FocusControl(ControlId id) override;
    TColor SelectColor(TColor color) override;
    bool ChoosePicture(PictureChooser& chooser) override;
    void ShowNotice(const std::string& text) override;
    void ShowHelp() override;
    void ShowAbout() override;
    void CloseDialog(bool accepted) override;

public slots:
    void reject() override;

protected:
    // Alt+letter goes to the presenter's one table of access keys instead
    // of the toolkit's own mnemonics (which cycle between equal letters and
    // know nothing of the pages' order).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class W>
    W* Named(ControlId id, W* widget);
    QLabel* Caption(const char* text, QWidget* buddy = nullptr);
    QLabel* NamedCaption(ControlId id, const char* text, QWidget* buddy = nullptr);
    QWidget* BuildButtonRow();
    QWidget* BuildSaverAppearance();
    QWidget* BuildGeneral();
    QWidget* BuildSpeciesPage();
    QWidget* BuildSpeciesAppearance();
    QWidget* BuildSpeciesSettings();
    QWidget* BuildDiet();
    void Wire(ControlId id);
    void ShowItems(ControlId id);
    void SetOwnerWindow(std::uint32_t owner);

    Settings& settings_;
    OptionsDialogServices services_;
    std::unique_ptr<TFmEvoOptions> presenter_;
    std::array<QWidget*, ControlCount> widgets_{};
    bool syncing_ = false;
    bool closing_ = false;
    QWindow* ownerWindow_ = nullptr;
};

}  // namespace tavones
