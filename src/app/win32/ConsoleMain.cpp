// tavones-daro.exe: the console companion of the screen saver. The same
// program and options, but a console-subsystem program, so a command prompt
// waits for it and its --help, traces and messages arrive in order.
#include <windows.h>

#include <cstdio>

#include "app/win32/WindowsMain.h"

int main() {
    // The texts are UTF-8 (names, paths); the console shows them as such.
    ::SetConsoleOutputCP(CP_UTF8);
    return tavones::RunWindowsProgram("tavones-daro", stdout, stderr);
}
