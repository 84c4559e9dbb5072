#include "lecture/fichier.h"

#include "lecture/tamponFichier.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>
#include <string>
#include <system_error>

fichier::fichier(std::ostream& console) : console(console) {}

fichier::~fichier() = default;

bool fichier::ouvrir(std::string nom) {
    // Standard file streams share the file freely, on Windows too (the C runtime's fopen).
    open(nom);
    // A folder opens on some systems but can never be read: it is no sales file.
    std::error_code ignoree;
    if (!fail() && std::filesystem::is_directory(nom, ignoree)) {
        close();
        setstate(failbit);
    }
    if (fail()) {
        console << "le fichier \"" << nom << "\" est absent\n";
        valide = false;
        return false;
    }
    if (traits_type::eq_int_type(peek(), traits_type::eof())) {
        console << "le fichier \"" << nom << "\" est vide\n";
        valide = false;
        return false;
    }
    valide = true;
    return true;
}

bool fichier::ouvrirAvecPositions(const std::string& nom) {
    auto tampon = std::make_unique<tamponFichier>();
    std::error_code ignoree;
    if (std::filesystem::is_directory(nom, ignoree) || !tampon->ouvrir(nom)) {
        console << "le fichier \"" << nom << "\" est absent\n";
        valide = false;
        return false;
    }
    lesPositions = std::move(tampon);
    std::istream::rdbuf(lesPositions.get());
    if (traits_type::eq_int_type(lesPositions->sgetc(), traits_type::eof())) {
        console << "le fichier \"" << nom << "\" est vide\n";
        valide = false;
        return false;
    }
    valide = true;
    return true;
}

void fichier::fermer() {
    close();
    valide = false;
}

template <typename T> void fichier::extraire(T& cible, const char* attendu) {
    lecturesDirectes::lire(*this, cible);
    if (fail()) {
        cible = T{};
        valide = false;
        console << "erreur " << 1 << attendu << std::endl;
    }
}

template void fichier::extraire(std::string&, const char*);
template void fichier::extraire(std::int32_t&, const char*);
template void fichier::extraire(float&, const char*);
template void fichier::extraire(char&, const char*);
