#pragma once

#include "disposition.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class tamponFichier;

// Where a field of the sales file stands, and the word as the clerk wrote it.
struct champ {
    std::uint64_t ligne = 0;
    // In bytes from the start of the line, from 1.
    std::uint64_t colonne = 0;
    // Offset in the file of the word's first byte.
    std::uint64_t octet = 0;
    // Only whitespace before it on its line, or the first word of the file.
    bool debutLigne = false;
    // Nothing but whitespace was left where the field was expected.
    bool finFichier = false;
    // Up to the next whitespace, its first motMaximum bytes; motCoupe when more followed.
    std::string mot;
    bool motCoupe = false;
    // The reader read the field; entier when that read took the word whole, not its start only.
    bool lu = false;
    bool entier = false;

    static constexpr std::size_t motMaximum = 64;
};

// The fields of one record in the order of the file (the header's six, or a record's five).
using fiche = std::array<champ, disposition::motsEnTete>;

// Finds where each field of the records being read stands, around the reader's extractions, and
// where the reading stopped: the checker's view of the walk. It looks at the reader's positioned
// buffer and skips the whitespace before each field itself, counting the lines.
class reperage {
public:
    using sorte = disposition::sorte;
    using genre = disposition::genre;

    // The buffer of the reader, at the start of the file; it must outlive this.
    explicit reperage(tamponFichier& tampon);

    // Before the reader reads the field at indice of a record of kind s (from 0: a new record).
    void avant(sorte s, int indice);
    // Once the reader has read that field, or failed to; attendu is the kind of value it read.
    void apres(genre attendu, bool lu);

    // The record of that kind being read or last read, as the file has it.
    const fiche& enregistrement(sorte s) const { return fiches[static_cast<int>(s)]; }

    // Where the reading stopped (the normal end of the file included): the record being read, its
    // field and the kind of value expected there.
    struct arret {
        sorte dans = sorte::enTete;
        int indice = 0;
        genre attendu = genre::mot;
    };
    const arret& ouArret() const { return lArret; }

private:
    tamponFichier& tampon;
    std::array<fiche, 3> fiches;
    champ* courant = nullptr;
    sorte enCours = sorte::enTete;
    int indice = 0;
    // Line count and the offset where the current line starts, for the bytes skipped so far.
    std::uint64_t ligne = 1;
    std::uint64_t debutDeLigne = 0;
    bool premierMot = true;
    bool arrete = false;
    arret lArret;
};
