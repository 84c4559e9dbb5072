#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <istream>
#include <limits>
#include <streambuf>
#include <string>

// The reader's direct reads: a word, a 32-bit integer, a float and a character extracted straight
// from the stream's buffer, without the locale lookups, sentries and string round trips that made
// reading a big day cost as much as printing it.
//
// Contract: on a stream in the reader's ordinary state (classic locale, decimal base, whitespace
// skipped, no width, no tied stream, no exceptions), lire(flux, cible) consumes the same
// characters, gives the same value and leaves the same stream state (eofbit, failbit) as the
// standard extraction flux >> cible. After a failure the target's value is left unspecified:
// the caller sets its own. On a stream in any other state the results are unspecified: the reader
// never leaves that state.
namespace lecturesDirectes {

// A decimal digit, in the classic locale as everywhere.
constexpr bool chiffre(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// Whitespace as the reader skips it and as it ends a word: that of the classic locale.
constexpr bool blanc(int c) {
    return static_cast<unsigned>(c) <= ' ' && ((std::uint64_t{0x100003E00} >> c) & 1U) != 0;
}

// The first whitespace from q on, or e when there is none before it. Words are looked at eight
// bytes at a time: a byte below 0x21 is found at once, and only such a byte can be whitespace.
inline const char* finDuMot(const char* q, const char* e) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t uns = 0x0101010101010101;
        while (e - q >= 8) {
            std::uint64_t octets = 0;
            std::memcpy(&octets, q, sizeof octets);
            // The lowest byte flagged is the first below 0x21: a borrow only reaches the bytes
            // after one.
            const std::uint64_t bas = (octets - 0x21 * uns) & ~octets & (0x80 * uns);
            if (bas == 0) {
                q += 8;
                continue;
            }
            q += std::countr_zero(bas) / 8;
            if (blanc(static_cast<unsigned char>(*q))) {
                return q;
            }
            ++q;
        }
    }
    while (q != e && !blanc(static_cast<unsigned char>(*q))) {
        ++q;
    }
    return q;
}

void lire(std::istream& flux, std::string& mot);
void lire(std::istream& flux, std::int32_t& entier);
void lire(std::istream& flux, float& nombre);
void lire(std::istream& flux, char& caractere);

// Up to seven decimal digits make an integer below 2^24, exact in float, as are the powers of
// ten up to 10^7: such a number is their quotient, rounded once.
inline constexpr int chiffresExacts = 7;
inline constexpr float puissancesDeDix[chiffresExacts + 1] = {1e0F, 1e1F, 1e2F, 1e3F,
                                                              1e4F, 1e5F, 1e6F, 1e7F};

// The get area of any stream buffer: pointers to its protected members, formed in a class
// derived from it, reach the area of the file's own buffer or of one that another reader put in.
struct zoneDeLecture : std::streambuf {
    static constexpr auto debut = &zoneDeLecture::gptr;
    static constexpr auto fin = &zoneDeLecture::egptr;
    static constexpr auto avancer = &zoneDeLecture::gbump;
};

// The same reads, for the case of nearly every field of a sales file: the stream good, and the
// field, the whitespace before it and the character after it all in the buffer's get area. They
// are inlined where the reader reads, and take a few instructions a character. False, nothing
// consumed, in any other case, which lire takes.
namespace enPlace {

// The get area of a good stream's buffer from its first character that is not whitespace.
class zone {
public:
    // False when the stream is not good, or the area holds no such character.
    bool preparer(std::istream& flux) {
        if (flux.rdstate() != std::ios::goodbit) {
            return false;
        }
        tampon = flux.rdbuf();
        p = (tampon->*zoneDeLecture::debut)();
        e = (tampon->*zoneDeLecture::fin)();
        while (p != e && blanc(static_cast<unsigned char>(*p))) {
            ++p;
        }
        return p != e;
    }

    // Tells the buffer that its get area was read up to q.
    void consommer(const char* q) {
        auto n = q - (tampon->*zoneDeLecture::debut)();
        // gbump takes an int: past that (in no file buffer's area), in several moves.
        constexpr int pas = std::numeric_limits<int>::max();
        for (; n > pas; n -= pas) {
            (tampon->*zoneDeLecture::avancer)(pas);
        }
        (tampon->*zoneDeLecture::avancer)(static_cast<int>(n));
    }

    // The first character of the field, and the end of the area.
    const char* p = nullptr;
    const char* e = nullptr;

private:
    std::streambuf* tampon = nullptr;
};

inline bool lire(std::istream& flux, std::string& mot) {
    zone z;
    if (!z.preparer(flux)) {
        return false;
    }
    const char* const p = z.p;
    const char* const e = z.e;
    const char* const q = finDuMot(p, e);
    if (q == e) {
        return false;
    }
    // Appended to the emptied word: assign allows for a source inside the word, and costs more.
    mot.clear();
    mot.append(p, static_cast<std::size_t>(q - p));
    z.consommer(q);
    return true;
}

// Nine digits at most, so that no test of overflow is needed.
inline bool lire(std::istream& flux, std::int32_t& entier) {
    zone z;
    if (!z.preparer(flux)) {
        return false;
    }
    const char* const p = z.p;
    const char* const e = z.e;
    const bool moins = *p == '-';
    const char* const chiffres = p + (*p == '-' || *p == '+' ? 1 : 0);
    const char* const neuf = e - chiffres > 9 ? chiffres + 9 : e;
    const char* q = chiffres;
    std::uint32_t valeur = 0;
    while (q != neuf && chiffre(*q)) {
        valeur = valeur * 10 + static_cast<std::uint32_t>(*q - '0');
        ++q;
    }
    if (q == e || q == chiffres || chiffre(*q)) {
        return false;
    }
    entier = moins ? -static_cast<std::int32_t>(valeur) : static_cast<std::int32_t>(valeur);
    z.consommer(q);
    return true;
}

// A price as the clerk writes it: an optional minus sign, at most seven digits with at most one
// point, no exponent.
inline bool lire(std::istream& flux, float& nombre) {
    zone z;
    if (!z.preparer(flux)) {
        return false;
    }
    const char* const p = z.p;
    const char* const e = z.e;
    const bool moins = *p == '-';
    const char* q = p + (moins ? 1 : 0);
    // Leading zeros count as one digit.
    bool mantisse = false;
    while (q != e && *q == '0') {
        mantisse = true;
        ++q;
    }
    std::uint32_t chiffres = 0;
    int nbChiffres = mantisse ? 1 : 0;
    int decimales = 0;
    bool point = false;
    for (; q != e; ++q) {
        const char c = *q;
        if (chiffre(c)) {
            mantisse = true;
            chiffres = chiffres * 10 + static_cast<std::uint32_t>(c - '0');
            decimales += point ? 1 : 0;
            ++nbChiffres;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (q == e || !mantisse || nbChiffres > chiffresExacts || *q == 'e' || *q == 'E') {
        return false;
    }
    const float valeur = static_cast<float>(chiffres) / puissancesDeDix[decimales];
    nombre = moins ? -valeur : valeur;
    z.consommer(q);
    return true;
}

// The character after it need not be in the area: a character is read alone.
inline bool lire(std::istream& flux, char& caractere) {
    zone z;
    if (!z.preparer(flux)) {
        return false;
    }
    caractere = *z.p;
    z.consommer(z.p + 1);
    return true;
}

} // namespace enPlace

} // namespace lecturesDirectes
