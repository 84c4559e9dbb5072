/*
 * Converts a line to one byte per character of Windows-1252, cutting it at spaces and deciding
 * word by word whether to decode UTF-8 or keep the bytes as they are.
 */
#include "pdf/winAnsi.h"

#include "commun/utf8.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

constexpr char inconnu = '?';

// Windows-1252's bytes 80 to 9F: the character of each, 0 where the byte stands for none.
constexpr char32_t de80a9F[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

bool controle(char32_t c) { return c < 0x20 || c == 0x7F; }

// An 8-bit byte as itself, when Windows-1252 gives it a printable character.
char octet(unsigned char u) {
    // Control bytes, and bytes 80 to 9F whose table entry is 0, become '?'; bytes A0 to FF pass
    // unchanged.
    if (controle(u) || (u >= 0x80 && u <= 0x9F && de80a9F[u - 0x80] == 0)) {
        return inconnu;
    }
    return static_cast<char>(u);
}

// A character's byte in the encoding.
char caractere(char32_t c) {
    // Code points below 80 and from A0 to FF are equal to their byte; any other is searched for in
    // the 32 table entries, its index giving byte 80 plus that index.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return controle(c) ? inconnu : static_cast<char>(static_cast<unsigned char>(c));
    }
    for (std::size_t k = 0; k < std::size(de80a9F); ++k) {
        if (de80a9F[k] == c) {
            return static_cast<char>(static_cast<unsigned char>(0x80 + k));
        }
    }
    return inconnu;
}

void ajouterMot(std::string& sortie, std::string_view mot) {
    if (utf8::etendu(mot)) {
        for (std::size_t i = 0; i < mot.size();) {
            const std::size_t longueur = utf8::sequence(mot, i);
            // Each decoded character gives one byte, so the two bytes of a UTF-8 é become the
            // single byte E9.
            sortie += caractere(utf8::point(mot, i, longueur));
            i += longueur;
        }
    } else {
        for (const char c : mot) {
            sortie += octet(static_cast<unsigned char>(c));
        }
    }
}

} // namespace

std::string winAnsi(std::string_view ligne) {
    std::string sortie;
    sortie.reserve(ligne.size());
    std::size_t debut = 0;
    while (debut < ligne.size()) {
        // Spaces are copied one at a time, so a run of spaces keeps its width.
        if (ligne[debut] == ' ') {
            sortie += ' ';
            ++debut;
            continue;
        }
        // find gives npos when no space follows, which min turns into the line's end.
        const std::size_t fin = std::min(ligne.find(' ', debut), ligne.size());
        ajouterMot(sortie, ligne.substr(debut, fin - debut));
        debut = fin;
    }
    return sortie;
}
