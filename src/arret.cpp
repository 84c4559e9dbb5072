#include "arret.h"

#include <atomic>
#include <cstddef>
#include <cstring>

namespace {

// Fixed slots, so that a signal handler reads them without allocating: a name is copied in, then
// the slot is marked taken; a handler only reads a slot marked taken.
constexpr int places = 8;
constexpr std::size_t longueurMax = 4096;
struct emplacement {
    std::atomic<bool> pris{false};
    char nom[longueurMax];
};
// Taken and given back by the main thread only; the handlers (on Windows, another thread) read.
emplacement registre[places];

static_assert(std::atomic<bool>::is_always_lock_free);

} // namespace

fichierEnCours::fichierEnCours(const std::string& nom) : place(-1) {
    // The stops are intercepted once, with the first file made.
    [[maybe_unused]] static const bool intercepte = (arret::intercepter(), true);
    if (nom.size() >= longueurMax) {
        return;
    }
    for (int i = 0; i < places; ++i) {
        if (!registre[i].pris.load(std::memory_order_acquire)) {
            std::memcpy(registre[i].nom, nom.c_str(), nom.size() + 1);
            registre[i].pris.store(true, std::memory_order_release);
            place = i;
            return;
        }
    }
}

fichierEnCours::~fichierEnCours() {
    if (place >= 0) {
        registre[place].pris.store(false, std::memory_order_release);
    }
}

void arret::supprimerEnCours(void (*supprimer)(const char* nom)) {
    for (emplacement& e : registre) {
        if (e.pris.load(std::memory_order_acquire)) {
            supprimer(e.nom);
        }
    }
}
