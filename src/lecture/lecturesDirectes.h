#pragma once

#include <cstdint>
#include <iosfwd>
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

// Whitespace as the reader skips it and as it ends a word: that of the classic locale.
constexpr bool blanc(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

void lire(std::istream& flux, std::string& mot);
void lire(std::istream& flux, std::int32_t& entier);
void lire(std::istream& flux, float& nombre);
void lire(std::istream& flux, char& caractere);

} // namespace lecturesDirectes
