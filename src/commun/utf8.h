#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// How much room a word of the sales file takes once printed. The file is typed in either of two
// encodings: 8-bit (Latin-1, Windows-1252), one column a byte, or UTF-8, one column a character.
// A word is taken as UTF-8 only when it is valid UTF-8 and holds a character of more than one
// byte; any other word (ASCII, 8-bit, a UTF-8 sequence cut by damage) counts its bytes, so the
// 8-bit files the store has always typed print as they always have.
namespace utf8 {

// The length of the valid UTF-8 sequence that starts texte[i] (1 for ASCII), or 0 where none
// does: a stray continuation byte, an overlong form, a surrogate, a value past U+10FFFF, a cut
// sequence.
std::size_t sequence(std::string_view texte, std::size_t i);

// The code point of the valid sequence of that length (sequence's result, not 0) at texte[i].
char32_t point(std::string_view texte, std::size_t i, std::size_t longueur);

// Only bytes below 80, as nearly every word of a sales file is: tested eight at a time, since the
// printout asks it of every description; a word of fewer than 16 bytes in two tests that overlap.
inline bool ascii(std::string_view texte) {
    const std::size_t n = texte.size();
    const char* const s = texte.data();
    std::uint64_t hauts = 0;
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 <= n; i += 8) {
            std::uint64_t huit = 0;
            std::memcpy(&huit, s + i, 8);
            hauts |= huit;
        }
        // The last eight bytes, some tested already.
        std::uint64_t huit = 0;
        std::memcpy(&huit, s + n - 8, 8);
        hauts |= huit;
    } else if (n >= 4) {
        std::uint32_t debut = 0;
        std::uint32_t fin = 0;
        std::memcpy(&debut, s, 4);
        std::memcpy(&fin, s + n - 4, 4);
        hauts = debut | fin;
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            hauts |= static_cast<unsigned char>(s[i]);
        }
    }
    return (hauts & 0x8080808080808080ULL) == 0;
}

// Valid UTF-8 with at least one character of more than one byte.
bool etendu(std::string_view texte);

// The columns of a text that is not ascii: one per character when etendu, one per byte otherwise.
std::size_t colonnesEtendues(std::string_view texte);

// The columns the text takes: one per character when etendu, one per byte otherwise.
inline std::size_t colonnes(std::string_view texte) {
    return ascii(texte) ? texte.size() : colonnesEtendues(texte);
}

} // namespace utf8
