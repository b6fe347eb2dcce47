#include "app/HostSystem.h"
#include "app/Program.h"

// The core-only build: the headless runner and the contact sheet.
int main(int argc, char** argv) {
    const std::unique_ptr<tavones::HostSystem> host = tavones::MakeHostSystem();
    return tavones::RunProgram(argc, argv, *host, nullptr);
}
