#include "fichierEntier.h"

#include "fichiersDuJour.h"
#include "remplacement.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <ios>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

const std::string suffixe = ".en-cours";
// The longest name of a folder's entry, in bytes, on the file systems the store uses.
constexpr std::size_t nomMax = 255;

// Whether what the name leads to could be replaced by a rename: a file, or nothing.
bool remplacable(const fs::file_status& etat) {
    return !fs::exists(etat) || fs::is_regular_file(etat);
}

} // namespace

// The stream without a buffer is bad, so failed, until ouvrir gives it one.
fichierEntier::fichierEntier(std::string nom) : nom(std::move(nom)) {}

fichierEntier::~fichierEntier() { abandonner(); }

std::string fichierEntier::nomTemporaire(const std::string& nom) {
    const std::size_t debut = debutDuNom(nom);
    if (nom.size() - debut + suffixe.size() <= nomMax) {
        return nom + suffixe;
    }
    // FNV-1a, 64 bits: the same name always gives the same temporary name, which the next run
    // overwrites as it does a short one.
    std::uint64_t empreinte = 14695981039346656037ULL;
    for (std::size_t i = debut; i < nom.size(); ++i) {
        empreinte = (empreinte ^ static_cast<unsigned char>(nom[i])) * 1099511628211ULL;
    }
    char chiffres[17];
    std::snprintf(chiffres, sizeof chiffres, "%016llx", static_cast<unsigned long long>(empreinte));
    return nom.substr(0, debut + 32) + "-" + chiffres + suffixe;
}

void fichierEntier::ouvrir(bool binaire) {
    const std::ios::openmode mode =
        std::ios::out | std::ios::trunc | (binaire ? std::ios::binary : std::ios::openmode{});
    std::error_code erreur;
    const fs::file_status etat = fs::status(nom, erreur);
    if (!remplacable(etat) && !fs::is_directory(etat)) {
        direct = true;
        tampon = std::make_unique<std::filebuf>();
        tampon->open(nom, mode);
    } else if (fs::exists(etat) && !std::ofstream(nom, std::ios::app)) {
        // A rename would replace a read-only file, which the store keeps that way on purpose;
        // opening it to append nothing fails where writing it would, and changes nothing.
    } else {
        cible = nom;
        if (fs::is_symlink(fs::symlink_status(nom, erreur))) {
            const fs::path lieu = fs::canonical(nom, erreur);
            if (!erreur) {
                cible = lieu.string();
            }
        }
        provisoire = nomTemporaire(cible);
        enCours.emplace(provisoire);
        tampon = creerTemporaire(provisoire, binaire);
        if (!tampon->is_open()) {
            enCours.reset();
        }
        // The new file keeps who may read the old one.
        if (enCours && fs::exists(etat)) {
            fs::permissions(provisoire, etat.permissions(), erreur);
        }
    }
    // Without a buffer the stream is bad, and writes nothing.
    temporaire.rdbuf(tampon && tampon->is_open() ? tampon.get() : nullptr);
}

// Closes the file written; false when that or any write failed.
bool fichierEntier::fermer() {
    temporaire.flush();
    if (tampon && tampon->is_open() && tampon->close() == nullptr) {
        temporaire.setstate(std::ios::failbit);
    }
    return !temporaire.fail();
}

bool fichierEntier::remplacer() {
    if (direct) {
        return fermer();
    }
    if (!enCours) {
        return false;
    }
    // What the name leads to may have changed while the report was written: a rename over a
    // device or a folder is refused.
    std::error_code erreur;
    if (!fermer() || !remplacable(fs::status(cible, erreur)) ||
        !remplacerFichier(provisoire, cible)) {
        abandonner();
        return false;
    }
    enCours.reset();
    return true;
}

void fichierEntier::abandonner() {
    if (!enCours) {
        return;
    }
    fermer();
    std::error_code ignoree;
    fs::remove(provisoire, ignoree);
    enCours.reset();
}
