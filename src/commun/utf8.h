#pragma once

#include <cstddef>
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

// Valid UTF-8 with at least one character of more than one byte.
bool etendu(std::string_view texte);

// The columns the text takes: one per character when etendu, one per byte otherwise.
std::size_t colonnes(std::string_view texte);

} // namespace utf8
