#include "saisie/viderClavier.h"

#include <cstdio>
#include <iostream>
#include <stdio_ext.h>
#include <termios.h>
#include <unistd.h>

// std::cin is synchronised with stdio, so what the program has buffered sits in stdin's buffer;
// what was typed but not yet read sits in the terminal's input queue.
void viderClavier() {
    std::cin.clear();
    if (isatty(STDIN_FILENO) == 1) {
        __fpurge(stdin);
        tcflush(STDIN_FILENO, TCIFLUSH);
    }
}
