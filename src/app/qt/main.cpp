#include "app/Program.h"
#include "app/qt/QtFrontEnd.h"

int main(int argc, char** argv) {
    tavones::QtFrontEnd frontEnd(argc, argv);
    return tavones::RunProgram(argc, argv, &frontEnd);
}
