#include "saisie/terminal.h"

#include <atomic>
#include <conio.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <iostream>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

// The console of a standard handle, or nothing when it is redirected: GetConsoleMode fails on a
// pipe or a file.
HANDLE console(DWORD quelle = STD_INPUT_HANDLE) {
    HANDLE poignee = GetStdHandle(quelle);
    DWORD mode = 0;
    if (poignee == INVALID_HANDLE_VALUE || poignee == nullptr || !GetConsoleMode(poignee, &mode)) {
        return nullptr;
    }
    return poignee;
}

// The console's output code page before the program set it, 0 while it has not. The console
// outlives the program (the window it was started from keeps it), so the program gives it back,
// as many times as an end is announced.
std::atomic<UINT> pageAvant{0};

void rendrePageDeCode() {
    if (const UINT page = pageAvant.load()) {
        SetConsoleOutputCP(page);
    }
}

// Ctrl-C, Ctrl-Break, a closed window: runs on a thread of its own, before the handlers
// registered earlier and the system's, which ends the program. FALSE passes the event on to them.
BOOL WINAPI surFinDeConsole(DWORD) {
    rendrePageDeCode();
    return FALSE;
}

} // namespace

bool terminal::interactif() { return console() != nullptr; }

bool terminal::sortieInteractive() { return console(STD_OUTPUT_HANDLE) != nullptr; }

// Two files on disk told apart by their volume and index; a console, a pipe or a device is never
// told apart from anything.
bool terminal::sortiesDistinctes() {
    BY_HANDLE_FILE_INFORMATION fichiers[2]{};
    const DWORD quelles[2] = {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    for (int i = 0; i < 2; ++i) {
        HANDLE poignee = GetStdHandle(quelles[i]);
        if (poignee == INVALID_HANDLE_VALUE || poignee == nullptr ||
            GetFileType(poignee) != FILE_TYPE_DISK ||
            !GetFileInformationByHandle(poignee, &fichiers[i])) {
            return false;
        }
    }
    return fichiers[0].dwVolumeSerialNumber != fichiers[1].dwVolumeSerialNumber ||
           fichiers[0].nFileIndexHigh != fichiers[1].nFileIndexHigh ||
           fichiers[0].nFileIndexLow != fichiers[1].nFileIndexLow;
}

// std::cin is synchronised with stdio, so what the program has buffered sits in the C runtime's
// stdin buffer; what was typed but not yet read sits in the console's input buffer.
void terminal::viderClavier() {
    std::cin.clear();
    if (HANDLE entree = console()) {
        // The C runtime (msvcrt) empties an input stream's buffer on fflush.
        std::fflush(stdin);
        FlushConsoleInputBuffer(entree);
    }
}

// The console's single-key read needs no setting: keys pressed from here on wait in the
// console's input buffer until it reads them.
void terminal::preparerTouche() { viderClavier(); }

// _getch reads the console's key-down events only, without echo and without the line editing:
// the release of the Enter that answered the question cannot end the wait, a lone Shift or Ctrl
// does not, and Ctrl-C and Ctrl-Z come as keys like any other. It gives the second code of an
// arrow or function key on the next call, which never comes; what else the key left (its release)
// is discarded.
void terminal::attendreTouche() {
    _getch();
    if (HANDLE entree = console()) {
        FlushConsoleInputBuffer(entree);
    }
}

// std::cout is synchronised with stdio: it writes through stdout, whose mode this sets.
void terminal::sortieBinaire() {
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}

bool terminal::pageDeCodeReglable() { return sortieInteractive(); }

void terminal::choisirPageDeCode(encodage texte) {
    if (!pageDeCodeReglable()) {
        return;
    }
    static const bool inscrit = [] {
        pageAvant = GetConsoleOutputCP();
        std::atexit(rendrePageDeCode);
        SetConsoleCtrlHandler(surFinDeConsole, TRUE);
        return true;
    }();
    (void)inscrit;
    // What is already written is shown in the code page it was written for.
    std::cout.flush();
    std::fflush(stdout);
    SetConsoleOutputCP(texte == encodage::utf8 ? CP_UTF8 : 1252);
}
