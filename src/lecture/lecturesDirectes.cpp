#include "lecture/lecturesDirectes.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <istream>
#include <locale>
#include <sstream>
#include <streambuf>
#include <system_error>

namespace {

using traits = std::istream::traits_type;
constexpr int fin = traits::eof();

using lecturesDirectes::blanc;

// A character the buffer gave (fin at the end) that is a digit.
bool chiffreLu(int c) { return c != fin && lecturesDirectes::chiffre(traits::to_char_type(c)); }

// These reads take what the reads in place leave (a field at the end of the buffer's get area, a
// buffer that keeps none, a failed stream, a number of another form): a call to the buffer for
// each character is then no cost worth saving.

// What the standard sentry does before an extraction: skips whitespace; false, with the failure
// set on the stream, when nothing can be read.
bool preparer(std::istream& flux) {
    if (!flux.good()) {
        flux.setstate(std::ios::failbit);
        return false;
    }
    std::streambuf& tampon = *flux.rdbuf();
    int c = tampon.sgetc();
    while (c != fin && blanc(c)) {
        c = tampon.snextc();
    }
    if (c == fin) {
        flux.setstate(std::ios::eofbit | std::ios::failbit);
        return false;
    }
    return true;
}

// The characters of a number converted as the standard extraction converts them; false, with
// nombre unchanged, when it refuses them. std::from_chars rounds the same way; what it does not
// take whole (a plus sign, an incomplete exponent, a value out of range) goes through the
// standard extraction of the same characters, which refuses text left over and infinities.
bool convertir(const std::string& texte, float& nombre) {
    float valeur = 0;
    const char* finTexte = texte.data() + texte.size();
    const auto [arret, erreur] = std::from_chars(texte.data(), finTexte, valeur);
    if (erreur != std::errc{} || arret != finTexte) {
        std::istringstream seul(texte);
        seul.imbue(std::locale::classic());
        if (!(seul >> valeur)) {
            return false;
        }
    }
    nombre = valeur;
    return true;
}

} // namespace

namespace lecturesDirectes {

// One word: everything up to the next whitespace or the end of the file.
void lire(std::istream& flux, std::string& mot) {
    if (!preparer(flux)) {
        return;
    }
    std::streambuf& tampon = *flux.rdbuf();
    mot.clear();
    char morceau[64];
    std::size_t n = 0;
    int c = tampon.sgetc();
    while (c != fin && !blanc(c)) {
        morceau[n++] = traits::to_char_type(c);
        if (n == sizeof morceau) {
            mot.append(morceau, n);
            n = 0;
        }
        c = tampon.snextc();
    }
    mot.append(morceau, n);
    if (c == fin) {
        flux.setstate(std::ios::eofbit);
    }
}

// A decimal integer read as a long and then fitted to 32 bits, as the standard extraction does:
// an optional sign, then digits; no digit, or a value beyond the range, is a failure.
void lire(std::istream& flux, std::int32_t& entier) {
    if (!preparer(flux)) {
        return;
    }
    std::streambuf& tampon = *flux.rdbuf();
    int c = tampon.sgetc();
    const bool negatif = c == '-';
    if (c == '-' || c == '+') {
        c = tampon.snextc();
    }
    // Any value beyond 32 bits fails, whether or not it fits in a long: once past them the value
    // stops growing, and needs no test of overflow at every digit.
    constexpr std::uint64_t auDela = 2147483649ULL;
    std::uint64_t valeur = 0;
    bool unChiffre = false;
    while (chiffreLu(c)) {
        unChiffre = true;
        valeur = std::min(valeur * 10 + static_cast<std::uint64_t>(c - '0'), auDela);
        c = tampon.snextc();
    }
    std::ios::iostate etat = c == fin ? std::ios::eofbit : std::ios::goodbit;
    if (!unChiffre || valeur > (negatif ? 2147483648ULL : 2147483647ULL)) {
        etat |= std::ios::failbit;
    } else {
        entier = negatif ? static_cast<std::int32_t>(-static_cast<std::int64_t>(valeur))
                         : static_cast<std::int32_t>(valeur);
    }
    if (etat != std::ios::goodbit) {
        flux.setstate(etat);
    }
}

// A decimal number: the characters that the standard extraction gathers (an optional sign,
// digits with one point, an exponent once a digit has been seen), converted as it converts them.
void lire(std::istream& flux, float& nombre) {
    if (!preparer(flux)) {
        return;
    }
    std::streambuf& tampon = *flux.rdbuf();
    std::string texte;
    int c = tampon.sgetc();
    if (c == '+' || c == '-') {
        texte += traits::to_char_type(c);
        c = tampon.snextc();
    }
    bool mantisse = false;
    // Leading zeros count as one.
    while (c == '0') {
        if (!mantisse) {
            texte += '0';
            mantisse = true;
        }
        c = tampon.snextc();
    }
    bool point = false;
    bool exposant = false;
    while (c != fin) {
        if (chiffreLu(c)) {
            texte += traits::to_char_type(c);
            mantisse = true;
        } else if (c == '.' && !point && !exposant) {
            texte += '.';
            point = true;
        } else if ((c == 'e' || c == 'E') && !exposant && mantisse) {
            texte += 'e';
            exposant = true;
            c = tampon.snextc();
            if (c == fin) {
                break;
            }
            if (c != '+' && c != '-') {
                continue;
            }
            texte += traits::to_char_type(c);
        } else {
            break;
        }
        c = tampon.snextc();
    }
    std::ios::iostate etat = c == fin ? std::ios::eofbit : std::ios::goodbit;
    if (!convertir(texte, nombre)) {
        etat |= std::ios::failbit;
    }
    if (etat != std::ios::goodbit) {
        flux.setstate(etat);
    }
}

// The first character that is not whitespace.
void lire(std::istream& flux, char& caractere) {
    if (preparer(flux)) {
        caractere = traits::to_char_type(flux.rdbuf()->sbumpc());
    }
}

} // namespace lecturesDirectes
