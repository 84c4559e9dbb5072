#include "lecture/fichier.h"

#include <filesystem>
#include <system_error>

fichier::fichier(std::ostream& console) : console(console) {}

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

void fichier::fermer() {
    close();
    valide = false;
}

template <typename T> fichier& fichier::extraire(T& cible, const char* attendu) {
    static_cast<std::istream&>(*this) >> cible;
    if (fail()) {
        cible = T{};
        valide = false;
        console << "erreur " << 1 << attendu << std::endl;
    }
    return *this;
}

fichier& fichier::operator>>(std::string& mot) { return extraire(mot, " attendu serie de charactere"); }

fichier& fichier::operator>>(std::int32_t& entier) { return extraire(entier, " attendu entier"); }

fichier& fichier::operator>>(float& nombre) { return extraire(nombre, " attendu naturel"); }

fichier& fichier::operator>>(char& caractere) { return extraire(caractere, " attendu charactere"); }
