#pragma once

#include <string>

// The files being made that a stop of the program must not leave behind. Ctrl-C, SIGTERM and
// SIGHUP (on Windows the console's Ctrl-C, Ctrl-Break and closing) remove every file registered
// here, then the program ends as that stop ends it (on POSIX, killed by the same signal: status
// 128 + its number to a shell). A stop that was ignored when the program started stays ignored.
// SIGKILL cannot be caught: what it leaves is replaced by the next run.
class fichierEnCours {
public:
    // Registers nom, a file that is about to be created; at most a few at once (beyond them, a
    // name is not registered and a stop leaves it, as SIGKILL would).
    explicit fichierEnCours(const std::string& nom);
    // The file is no longer this run's to remove: put in place, or already removed.
    ~fichierEnCours();
    fichierEnCours(const fichierEnCours&) = delete;
    fichierEnCours& operator=(const fichierEnCours&) = delete;

private:
    int place;
};

// The platform's side, for arret_posix.cpp and arret_windows.cpp.
namespace arret {
// Catches the stops, once; called when the first name is registered.
void intercepter();
// Hands every registered name to supprimer; callable from a signal handler (no allocation, no
// lock).
void supprimerEnCours(void (*supprimer)(const char* nom));
} // namespace arret
