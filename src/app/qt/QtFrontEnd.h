#pragma once

#include <QApplication>

#include "app/FrontEnd.h"

namespace tavones {

// The Linux front end: owns the QApplication for the program's life.
class QtFrontEnd : public FrontEnd {
public:
    QtFrontEnd(int& argc, char** argv) : application_(argc, argv) {}

private:
    QApplication application_;
};

}  // namespace tavones
