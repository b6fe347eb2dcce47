// Writes XScreenSaver's option description for the saver, at build time,
// from the program's own table of run-only options.
//
// Usage: write-xscreensaver-xml OUTPUT.xml
#include <cstdio>
#include <fstream>

#include "app/XScreenSaverDescription.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: write-xscreensaver-xml OUTPUT.xml\n", stderr);
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << tavones::XScreenSaverDescription();
    file.close();
    if (!file) {
        std::fprintf(stderr, "write-xscreensaver-xml: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
