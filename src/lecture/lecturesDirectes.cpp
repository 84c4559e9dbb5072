#include "lecture/lecturesDirectes.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <istream>
#include <limits>
#include <locale>
#include <sstream>
#include <streambuf>
#include <string_view>
#include <system_error>

namespace {

using traits = std::istream::traits_type;
constexpr int fin = traits::eof();

using lecturesDirectes::blanc;
using lecturesDirectes::zoneDeLecture;

bool chiffre(int c) { return c >= '0' && c <= '9'; }

// The characters of the stream buffer's get area read in place, the buffer told how far they
// were consumed only when the area runs out or the read ends: a field costs a few instructions
// a character instead of a call to the buffer for each one. A buffer that keeps no get area (it
// hands its characters one at a time) is read through sgetc and sbumpc.
class curseur {
public:
    explicit curseur(std::streambuf& tampon) : tampon(tampon) { charger(); }
    curseur(const curseur&) = delete;
    curseur& operator=(const curseur&) = delete;
    // The buffer is told what was consumed.
    ~curseur() { rendre(); }

    // The character at the reading position, or fin.
    int regarder() {
        if (p != e) {
            return traits::to_int_type(*p);
        }
        rendre();
        const int c = tampon.sgetc();
        charger();
        return c;
    }

    // Past the character that regarder gave (not fin).
    void avancer() {
        if (p != e) {
            ++p;
        } else {
            rendre();
            tampon.sbumpc();
            charger();
        }
    }

    // The characters after the reading position that are already in the get area.
    const char* debut() const { return p; }
    const char* limite() const { return e; }
    // Past n of them.
    void sauter(std::size_t n) { p += n; }

private:
    // gbump takes an int: of a get area larger than that (no file buffer's), the start only.
    void charger() {
        debutZone = p = (tampon.*zoneDeLecture::debut)();
        e = (tampon.*zoneDeLecture::fin)();
        constexpr std::ptrdiff_t tailleMaximum = std::numeric_limits<int>::max();
        if (e - p > tailleMaximum) {
            e = p + tailleMaximum;
        }
    }

    void rendre() {
        if (p != debutZone) {
            (tampon.*zoneDeLecture::avancer)(static_cast<int>(p - debutZone));
            debutZone = p;
        }
    }

    std::streambuf& tampon;
    const char* debutZone = nullptr;
    const char* p = nullptr;
    const char* e = nullptr;
};

// What preparer does once the get area holds no more whitespace to skip.
bool preparerAuBord(std::istream& flux, curseur& lu) {
    for (;;) {
        const int c = lu.regarder();
        if (c == fin) {
            flux.setstate(std::ios::eofbit | std::ios::failbit);
            return false;
        }
        if (!blanc(c)) {
            return true;
        }
        lu.avancer();
        const char* q = lu.debut();
        while (q != lu.limite() && blanc(traits::to_int_type(*q))) {
            ++q;
        }
        lu.sauter(static_cast<std::size_t>(q - lu.debut()));
    }
}

// What the standard sentry does before an extraction: skips whitespace; false, with the failure
// set on the stream, when nothing can be read. Small enough to be inlined in every read: nearly
// always the field follows its whitespace in the get area.
inline bool preparer(std::istream& flux, curseur& lu) {
    if (!flux.good()) {
        flux.setstate(std::ios::failbit);
        return false;
    }
    const char* q = lu.debut();
    while (q != lu.limite() && blanc(traits::to_int_type(*q))) {
        ++q;
    }
    lu.sauter(static_cast<std::size_t>(q - lu.debut()));
    return q != lu.limite() || preparerAuBord(flux, lu);
}

// A number's characters as the reader gathers them: on the stack, in a string past that.
class texteNombre {
public:
    void ajouter(char c) {
        if (n < sizeof court) {
            court[n++] = c;
        } else {
            if (n == sizeof court) {
                suite.assign(court, n);
                ++n;
            }
            suite += c;
        }
    }
    std::string_view texte() const {
        return n <= sizeof court ? std::string_view(court, n) : std::string_view(suite);
    }

private:
    char court[32];
    std::size_t n = 0;
    std::string suite;
};

// The characters of a number converted as the standard extraction converts them; false, with
// nombre unchanged, when it refuses them. std::from_chars rounds the same way; what it does not
// take whole (a plus sign, an incomplete exponent, a value out of range) goes through the
// standard extraction of the same characters, which refuses text left over and infinities.
bool convertir(std::string_view texte, float& nombre) {
    float valeur = 0;
    const char* finTexte = texte.data() + texte.size();
    const auto [arret, erreur] = std::from_chars(texte.data(), finTexte, valeur);
    if (erreur != std::errc{} || arret != finTexte) {
        std::istringstream seul{std::string(texte)};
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

// One word: everything up to the next whitespace or the end of the file, taken a run of the get
// area at a time.
void lire(std::istream& flux, std::string& mot) {
    curseur lu(*flux.rdbuf());
    if (!preparer(flux, lu)) {
        return;
    }
    mot.clear();
    for (;;) {
        const char* const q = lecturesDirectes::finDuMot(lu.debut(), lu.limite());
        mot.append(lu.debut(), static_cast<std::size_t>(q - lu.debut()));
        lu.sauter(static_cast<std::size_t>(q - lu.debut()));
        const int c = lu.regarder();
        if (c == fin) {
            flux.setstate(std::ios::eofbit);
            return;
        }
        if (blanc(c)) {
            return;
        }
        mot += traits::to_char_type(c);
        lu.avancer();
    }
}

// A decimal integer read as a long and then fitted to 32 bits, as the standard extraction does:
// an optional sign, then digits; no digit, or a value beyond the range, is a failure.
void lire(std::istream& flux, std::int32_t& entier) {
    curseur lu(*flux.rdbuf());
    if (!preparer(flux, lu)) {
        return;
    }
    int c = lu.regarder();
    const bool negatif = c == '-';
    if (c == '-' || c == '+') {
        lu.avancer();
        c = lu.regarder();
    }
    // Any value beyond 32 bits fails, whether or not it fits in a long: once past them the value
    // stops growing, and needs no test of overflow at every digit.
    constexpr std::uint64_t auDela = 2147483649ULL;
    std::uint64_t valeur = 0;
    bool unChiffre = false;
    while (c != fin && chiffre(c)) {
        unChiffre = true;
        valeur = std::min(valeur * 10 + static_cast<std::uint64_t>(c - '0'), auDela);
        lu.avancer();
        c = lu.regarder();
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
    curseur lu(*flux.rdbuf());
    if (!preparer(flux, lu)) {
        return;
    }
    texteNombre texte;
    int c = lu.regarder();
    if (c == '+' || c == '-') {
        texte.ajouter(traits::to_char_type(c));
        lu.avancer();
        c = lu.regarder();
    }
    bool mantisse = false;
    // Leading zeros count as one.
    while (c == '0') {
        if (!mantisse) {
            texte.ajouter('0');
            mantisse = true;
        }
        lu.avancer();
        c = lu.regarder();
    }
    bool point = false;
    bool exposant = false;
    while (c != fin) {
        if (chiffre(c)) {
            texte.ajouter(traits::to_char_type(c));
            mantisse = true;
        } else if (c == '.' && !point && !exposant) {
            texte.ajouter('.');
            point = true;
        } else if ((c == 'e' || c == 'E') && !exposant && mantisse) {
            texte.ajouter('e');
            exposant = true;
            lu.avancer();
            c = lu.regarder();
            if (c == fin) {
                break;
            }
            if (c != '+' && c != '-') {
                continue;
            }
            texte.ajouter(traits::to_char_type(c));
        } else {
            break;
        }
        lu.avancer();
        c = lu.regarder();
    }
    std::ios::iostate etat = c == fin ? std::ios::eofbit : std::ios::goodbit;

    if (!convertir(texte.texte(), nombre)) {
        etat |= std::ios::failbit;
    }
    if (etat != std::ios::goodbit) {
        flux.setstate(etat);
    }
}

// The first character that is not whitespace.
void lire(std::istream& flux, char& caractere) {
    curseur lu(*flux.rdbuf());
    if (preparer(flux, lu)) {
        caractere = traits::to_char_type(lu.regarder());
        lu.avancer();
    }
}

} // namespace lecturesDirectes
