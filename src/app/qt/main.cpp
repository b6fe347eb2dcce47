#include "app/HostSystem.h"
#include "app/Program.h"
#include "app/qt/QtFrontEnd.h"

int main(int argc, char** argv) {
    const std::unique_ptr<tavones::HostSystem> host = tavones::MakeHostSystem();
    tavones::QtFrontEnd frontEnd(argc, argv, *host);
    return tavones::RunProgram(argc, argv, *host, &frontEnd);
}
