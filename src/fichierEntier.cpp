#include "fichierEntier.h"

#include "remplacement.h"

#include <filesystem>
#include <ios>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

fichierEntier::fichierEntier(std::string nom) : nom(std::move(nom)) {
    temporaire.setstate(std::ios::failbit);
}

fichierEntier::~fichierEntier() { abandonner(); }

std::string fichierEntier::nomTemporaire(const std::string& nom) { return nom + ".en-cours"; }

void fichierEntier::ouvrir(bool binaire) {
    const std::ios::openmode mode =
        std::ios::out | std::ios::trunc | (binaire ? std::ios::binary : std::ios::openmode{});
    std::error_code erreur;
    const fs::file_status etat = fs::status(nom, erreur);
    temporaire.clear();
    if (fs::exists(etat) && !fs::is_regular_file(etat) && !fs::is_directory(etat)) {
        direct = true;
        temporaire.open(nom, mode);
        return;
    }
    // A rename would replace a read-only file, which the store keeps that way on purpose; opening
    // it to append nothing fails where writing it would, and changes nothing.
    if (fs::exists(etat) && !std::ofstream(nom, std::ios::app)) {
        temporaire.setstate(std::ios::failbit);
        return;
    }
    cible = nom;
    if (fs::is_symlink(fs::symlink_status(nom, erreur))) {
        const fs::path lieu = fs::canonical(nom, erreur);
        if (!erreur) {
            cible = lieu.string();
        }
    }
    provisoire = nomTemporaire(cible);
    temporaire.open(provisoire, mode);
    cree = temporaire.is_open();
    // The new file keeps who may read the old one.
    if (cree && fs::exists(etat)) {
        fs::permissions(provisoire, etat.permissions(), erreur);
    }
}

bool fichierEntier::remplacer() {
    if (direct) {
        temporaire.close();
        return !temporaire.fail();
    }
    if (!cree) {
        return false;
    }
    temporaire.close();
    if (temporaire.fail() || !remplacerFichier(provisoire, cible)) {
        abandonner();
        return false;
    }
    cree = false;
    return true;
}

void fichierEntier::abandonner() {
    if (!cree) {
        return;
    }
    temporaire.close();
    std::error_code ignoree;
    fs::remove(provisoire, ignoree);
    cree = false;
}
