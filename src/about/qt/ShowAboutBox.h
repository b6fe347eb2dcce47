#pragma once

class QWidget;

namespace tavones {

class AboutServices;

// The settings dialog's About button: makes the about box over `parent`,
// fills it with the program's picture and texts and shows it modally. Returns
// when the box has closed; the box is gone by then, on every way out.
void ShowAboutBox(QWidget* parent, AboutServices& services);
// The same with the desktop's own services (QtAboutServices).
void ShowAboutBox(QWidget* parent);

}  // namespace tavones
