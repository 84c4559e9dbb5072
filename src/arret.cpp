#include "arret.h"

#include <atomic>
#include <cstddef>
#include <cstring>
#include <mutex>

namespace {

// Fixed slots, so that a signal handler reads them without allocating: a name is copied in, then
// the slot is marked taken; a handler only reads a slot marked taken.
constexpr int places = 8;
constexpr std::size_t longueurMax = 4096;
struct emplacement {
    std::atomic<bool> pris{false};
    char nom[longueurMax];
};
emplacement registre[places];
std::mutex attribution;

static_assert(std::atomic<bool>::is_always_lock_free);

} // namespace

fichierEnCours::fichierEnCours(const std::string& nom) : place(-1) {
    static std::once_flag une;
    std::call_once(une, arret::intercepter);
    if (nom.size() >= longueurMax) {
        return;
    }
    const std::lock_guard<std::mutex> verrou(attribution);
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
