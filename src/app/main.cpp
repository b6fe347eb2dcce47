#include "app/Program.h"

// The core-only build: the headless runner and the contact sheet.
int main(int argc, char** argv) { return tavones::RunProgram(argc, argv, nullptr); }
