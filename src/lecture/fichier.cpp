/*
 * Opens a sales file and reports on the console when it is absent or empty, and reads its fields
 * with a typed fallback. It reads through either the file stream's own buffer (ouvrir) or a
 * tamponFichier it owns (ouvrirAvecPositions). Both end in constater, which sets valide. extraire
 * runs only when the in-place read fails: it zeroes the field and prints the error line.
 */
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
    // A folder is closed and failed, so constater reports it as absent.
    if (!fail() && std::filesystem::is_directory(nom, ignoree)) {
        close();
        setstate(failbit);
    }
    const bool present = !fail();
    // peek giving end of file right after opening means the file is empty; it stays open.
    return constater(nom, present, present && traits_type::eq_int_type(peek(), traits_type::eof()));
}

bool fichier::ouvrirAvecPositions(const std::string& nom) {
    auto tampon = std::make_unique<tamponFichier>();
    std::error_code ignoree;
    if (std::filesystem::is_directory(nom, ignoree) || !tampon->ouvrir(nom)) {
        return constater(nom, false, false);
    }
    lesPositions = std::move(tampon);
    // The reader now reads through the positioned buffer, which lesPositions keeps alive as long
    // as the reader.
    std::istream::rdbuf(lesPositions.get());
    // sgetc looks at the first character without taking it, so nothing is lost to the emptiness
    // test.
    return constater(nom, true, traits_type::eq_int_type(lesPositions->sgetc(), traits_type::eof()));
}

bool fichier::constater(const std::string& nom, bool present, bool vide) {
    valide = present && !vide;
    if (!present) {
        console << "le fichier \"" << nom << "\" est absent\n";
    } else if (vide) {
        console << "le fichier \"" << nom << "\" est vide\n";
    }
    return valide;
}

void fichier::fermer() {
    close();
    valide = false;
}

template <typename T> void fichier::extraire(T& cible, const char* attendu) {
    lecturesDirectes::lire(*this, cible);
    if (fail()) {
        // A failed field reads as zero, with a line such as "erreur 1 attendu entier"; std::endl
        // flushes it to the console.
        cible = T{};
        valide = false;
        console << "erreur " << 1 << attendu << std::endl;
    }
}

// The template is defined only here: these are the four types that the header's operator>> need.
template void fichier::extraire(std::string&, const char*);
template void fichier::extraire(std::int32_t&, const char*);
template void fichier::extraire(float&, const char*);
template void fichier::extraire(char&, const char*);
