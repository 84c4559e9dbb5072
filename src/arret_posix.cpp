#include "arret.h"

#include <csignal>
#include <unistd.h>

namespace {

const int arrets[] = {SIGINT, SIGTERM, SIGHUP};

void effacer(const char* nom) { unlink(nom); }

// Only async-signal-safe calls: unlink, sigaction, raise. The signal is blocked while its handler
// runs; raised again with its default action, it ends the program as soon as the handler returns.
extern "C" void arreter(int signal) {
    arret::supprimerEnCours(effacer);
    struct sigaction defaut {};
    defaut.sa_handler = SIG_DFL;
    sigemptyset(&defaut.sa_mask);
    sigaction(signal, &defaut, nullptr);
    raise(signal);
}

} // namespace

void arret::intercepter() {
    for (const int signal : arrets) {
        struct sigaction avant {};
        // A stop ignored by whoever started the program (nohup) stays ignored.
        if (sigaction(signal, nullptr, &avant) != 0 || avant.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = arreter;
        sigemptyset(&action.sa_mask);
        for (const int autre : arrets) {
            sigaddset(&action.sa_mask, autre);
        }
        // An interrupted read or write goes on: the program is ended from the handler anyway.
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}
