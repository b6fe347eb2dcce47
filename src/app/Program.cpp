#include "app/Program.h"

#include <cstdio>

namespace tavones {

int RunProgram(int, char**, FrontEnd*) {
    std::puts("Tavones Daro " TAVONES_VERSION);
    return 0;
}

}  // namespace tavones
