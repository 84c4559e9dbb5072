#include "saisie/viderClavier.h"

#include <cstdio>
#include <iostream>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// std::cin is synchronised with stdio, so what the program has buffered sits in the C runtime's
// stdin buffer; what was typed but not yet read sits in the console's input buffer. A redirected
// stdin is no console: GetConsoleMode fails on it.
void viderClavier() {
    std::cin.clear();
    HANDLE console = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (console != INVALID_HANDLE_VALUE && console != nullptr && GetConsoleMode(console, &mode)) {
        // The C runtime (msvcrt) empties an input stream's buffer on fflush.
        std::fflush(stdin);
        FlushConsoleInputBuffer(console);
    }
}
