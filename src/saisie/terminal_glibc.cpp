#include "saisie/terminal.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <stdio_ext.h> // __fpurge, a GNU extension
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The terminal's settings while a single key is awaited, to be given back afterwards.
termios avantTouche;
bool toucheAttendue = false;

} // namespace

bool terminal::interactif() { return isatty(STDIN_FILENO) == 1; }

bool terminal::sortieInteractive() { return isatty(STDOUT_FILENO) == 1; }

bool terminal::sortiesDistinctes() {
    struct stat sortie {};
    struct stat erreurs {};
    return fstat(STDOUT_FILENO, &sortie) == 0 && fstat(STDERR_FILENO, &erreurs) == 0 &&
           (sortie.st_dev != erreurs.st_dev || sortie.st_ino != erreurs.st_ino);
}

// std::cin is synchronised with stdio, so what the program has buffered sits in stdin's buffer;
// what was typed but not yet read sits in the terminal's input queue.
void terminal::viderClavier() {
    std::cin.clear();
    if (interactif()) {
        __fpurge(stdin);
        tcflush(STDIN_FILENO, TCIFLUSH);
    }
}

void terminal::preparerTouche() {
    std::cin.clear();
    __fpurge(stdin);
    toucheAttendue = tcgetattr(STDIN_FILENO, &avantTouche) == 0;
    if (!toucheAttendue) {
        return;
    }
    termios brut = avantTouche;
    // Every key is a key like any other here, Ctrl-C and Ctrl-D included: Ctrl-C ends the wait
    // as any key does, rather than killing the program with the terminal left without echo.
    brut.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    brut.c_iflag &= ~static_cast<tcflag_t>(IXON);
    brut.c_cc[VMIN] = 1;
    brut.c_cc[VTIME] = 0;
    // TCSAFLUSH also discards what was typed ahead.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &brut);
}

void terminal::attendreTouche() {
    // Straight from the terminal: stdin's buffer was emptied and is left out of it. Nothing read
    // (the terminal hung up) or a read error is the end of the input: nothing more can come.
    char touche;
    ssize_t lu;
    do {
        lu = read(STDIN_FILENO, &touche, 1);
    } while (lu < 0 && errno == EINTR);
    if (toucheAttendue) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &avantTouche);
        toucheAttendue = false;
    }
}

void terminal::sortieBinaire() {}

bool terminal::pageDeCodeReglable() { return false; }

void terminal::choisirPageDeCode(encodage) {}
