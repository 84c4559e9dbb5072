#include "lecture/fichier.h"

#include "lecture/lecturesDirectes.h"

#include <cstdint>
#include <filesystem>
#include <locale>
#include <string>
#include <system_error>

fichier::fichier(std::ostream& console)
    : console(console), classique(getloc() == std::locale::classic()) {
    register_callback(&fichier::suivreLocale, 0);
}

void fichier::suivreLocale(std::ios_base::event quoi, std::ios_base& flux, int) {
    // std::ios_base is a virtual base: only dynamic_cast reaches the reader, and it finds none
    // while the reader is being destroyed.
    if (auto* lecteur = dynamic_cast<fichier*>(&flux)) {
        // copyfmt replaces the callbacks by the other stream's: the reader then keeps to the
        // standard extractions, whatever locale comes after.
        lecteur->classique = quoi == imbue_event && flux.getloc() == std::locale::classic();
    }
}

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

// The reader in the state the program always leaves it in, where the direct reads do what the
// standard extractions do: classic locale, decimal, whitespace skipped, no width, no tied stream,
// no exceptions.
bool fichier::lectureDirecte() const {
    return classique && (flags() & (skipws | basefield)) == (skipws | dec) && width() == 0 &&
           tie() == nullptr && exceptions() == goodbit;
}

template <typename T>
fichier& fichier::extraire(T& cible, const char* attendu, temoin::genre genre) {
    if (leTemoin != nullptr) {
        leTemoin->avant(*this);
    }
    if (lectureDirecte()) {
        lecturesDirectes::lire(*this, cible);
    } else {
        static_cast<std::istream&>(*this) >> cible;
    }
    if (fail()) {
        cible = T{};
        valide = false;
        console << "erreur " << 1 << attendu << std::endl;
    }
    if (leTemoin != nullptr) {
        leTemoin->apres(*this, genre, !fail());
    }
    return *this;
}

fichier& fichier::operator>>(std::string& mot) {
    return extraire(mot, " attendu serie de charactere", temoin::genre::mot);
}

fichier& fichier::operator>>(std::int32_t& entier) {
    return extraire(entier, " attendu entier", temoin::genre::entier);
}

fichier& fichier::operator>>(float& nombre) {
    return extraire(nombre, " attendu naturel", temoin::genre::nombre);
}

fichier& fichier::operator>>(char& caractere) {
    return extraire(caractere, " attendu charactere", temoin::genre::caractere);
}
