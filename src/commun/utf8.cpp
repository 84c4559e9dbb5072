#include "commun/utf8.h"

namespace utf8 {

namespace {

bool suite(unsigned char u) { return (u & 0xC0) == 0x80; }

// Characters when texte is valid UTF-8, otherwise 0 (a valid non-empty text has at least one).
std::size_t caracteres(std::string_view texte) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < texte.size(); ++n) {
        const std::size_t longueur = sequence(texte, i);
        if (longueur == 0) {
            return 0;
        }
        i += longueur;
    }
    return n;
}

} // namespace

std::size_t sequence(std::string_view texte, std::size_t i) {
    const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(texte[i + k]); };
    const unsigned char u = octet(0);
    if (u < 0x80) {
        return 1;
    }
    // The second byte's range is narrower after E0 (overlong), ED (surrogates), F0 (overlong)
    // and F4 (past U+10FFFF).
    std::size_t longueur = 0;
    unsigned char bas = 0x80;
    unsigned char haut = 0xBF;
    if (u >= 0xC2 && u <= 0xDF) {
        longueur = 2;
    } else if (u >= 0xE0 && u <= 0xEF) {
        longueur = 3;
        bas = u == 0xE0 ? 0xA0 : 0x80;
        haut = u == 0xED ? 0x9F : 0xBF;
    } else if (u >= 0xF0 && u <= 0xF4) {
        longueur = 4;
        bas = u == 0xF0 ? 0x90 : 0x80;
        haut = u == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (texte.size() - i < longueur || octet(1) < bas || octet(1) > haut) {
        return 0;
    }
    for (std::size_t k = 2; k < longueur; ++k) {
        if (!suite(octet(k))) {
            return 0;
        }
    }
    return longueur;
}

char32_t point(std::string_view texte, std::size_t i, std::size_t longueur) {
    const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(texte[i + k]); };
    // The lead byte keeps 7, 5, 4 or 3 bits; each continuation byte adds 6.
    static constexpr unsigned char garde[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = octet(0) & garde[longueur];
    for (std::size_t k = 1; k < longueur; ++k) {
        c = (c << 6) | (octet(k) & 0x3Fu);
    }
    return c;
}

bool etendu(std::string_view texte) { return !ascii(texte) && caracteres(texte) != 0; }

std::size_t colonnesEtendues(std::string_view texte) {
    const std::size_t n = caracteres(texte);
    return n != 0 ? n : texte.size();
}

} // namespace utf8
