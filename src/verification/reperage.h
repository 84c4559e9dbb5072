#pragma once

#include "disposition.h"
#include "lecture/lecturesDirectes.h"
#include "lecture/tamponFichier.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Where a field of the sales file stands, and the word as the clerk wrote it.
struct champ {
    static constexpr std::size_t motMaximum = 64;

    std::uint64_t ligne = 0;
    // In bytes from the start of the line, from 1.
    std::uint64_t colonne = 0;
    // Offset in the file of the word's first byte.
    std::uint64_t octet = 0;
    // Only whitespace before it on its line, or the first word of the file.
    bool debutLigne = false;
    // Nothing but whitespace was left where the field was expected.
    bool finFichier = false;
    // The reader read the field; entier when that read took the word whole, not its start only.
    bool lu = false;
    bool entier = false;
    // More than motMaximum bytes up to the next whitespace.
    bool motCoupe = false;

    // Up to the next whitespace, its first motMaximum bytes.
    std::string_view mot() const { return {debut.data(), taille}; }

private:
    friend class reperage;
    // The word is that many bytes long.
    void mesurer(std::uint64_t longueur) {
        motCoupe = longueur > motMaximum;
        taille = static_cast<std::uint8_t>(motCoupe ? motMaximum : longueur);
    }

    // The file's bytes from the word's first one: the first copies of them are the file's
    // (fewer than all only at the end of the text), the first taille the word's.
    std::array<char, motMaximum + 1> debut{};
    std::uint8_t copies = 0;
    std::uint8_t taille = 0;
};

class reperage;

// The fields of one record in the order of the file (the header's six, or a record's five).
// A field read in the fast way (reperage::avant) is only worked out when it is first looked at.
class fiche {
public:
    fiche() = default;
    fiche(const fiche&) = delete;
    fiche& operator=(const fiche&) = delete;

    const champ& operator[](std::size_t i) const;
    // Whether the reader read field i, without working the field out.
    bool lu(std::size_t i) const { return enAttente(i) || champs[i].lu; }
    // Whether the first n fields sit on one line of their own: only the first begins its line.
    bool enPlace(int n) const { return ((debuts ^ 1U) & premiers(n)) == 0; }
    // The first of the first n fields out of place (n when none is).
    int rupture(int n) const { return std::countr_zero(((debuts ^ 1U) & premiers(n)) | (1U << n)); }
    // Whether none of the first n fields was read but not whole.
    bool sansCoupure(int n) const { return (coupes & premiers(n)) == 0; }

private:
    friend class reperage;
    static constexpr unsigned premiers(int n) { return (1U << n) - 1; }
    bool enAttente(std::size_t i) const { return ((attente >> i) & 1U) != 0; }

    std::array<champ, disposition::motsEnTete> champs;
    // Bit i for field i: it begins its line; it was read but not whole; it was read in the fast
    // way and is not worked out yet.
    unsigned debuts = 0;
    unsigned coupes = 0;
    unsigned attente = 0;
    reperage* lieux = nullptr;
};

// Finds where each field of the records being read stands, around the reader's extractions, and
// where the reading stopped: the checker's view of the walk. It skips the whitespace before each
// field itself, in place in the reader's positioned buffer, counting the lines, and keeps each
// word's first bytes; how long the word is, the reader's extraction shows.
//
// Nearly every field after a record's first follows the one before it after one space, well
// inside the chunk, and is read whole: the fast way. Such a field's place and word follow from
// the record's first field and the file's bytes, so only its offset is noted; it is worked out
// when the checker first looks at it, or before the chunk moves on (the buffer tells), and
// whenever its read turns out otherwise. From the first field read another way, the rest of the
// record is placed as it is read.
class reperage {
public:
    using sorte = disposition::sorte;
    using genre = disposition::genre;

    // The buffer of the reader, at the start of the file; it must last until terminer.
    explicit reperage(tamponFichier& tampon);
    reperage(const reperage&) = delete;
    reperage& operator=(const reperage&) = delete;

    // Before the reader reads the field at i of a record of kind s (from 0: a new record).
    void avant(sorte s, int i) {
        fiche& f = fiches[static_cast<int>(s)];
        const char* const p = tampon.lecture();
        if (i != suivantRapide || arrete ||
            tampon.finLecture() - p <= static_cast<std::ptrdiff_t>(champ::motMaximum + 1) ||
            *p != ' ' || lecturesDirectes::blanc(static_cast<unsigned char>(p[1]))) {
            avantAilleurs(f, f.champs[static_cast<std::size_t>(i)], s, i);
            return;
        }
        tampon.avancerA(p + 1);
        f.champs[static_cast<std::size_t>(i)].octet = tampon.positionDe(p + 1);
        f.attente |= 1U << i;
        indice = i;
        suivantRapide = i + 1;
        rapide = true;
    }
    // Once the reader has read that field, or failed to; attendu is the kind of value it read.
    void apres(genre attendu, bool lu) {
        if (rapide) {
            // Read whole: the next character, still in the chunk, is whitespace.
            const char* const q = tampon.lecture();
            if (lu && q != tampon.finLecture() &&
                lecturesDirectes::blanc(static_cast<unsigned char>(*q))) {
                rapide = false;
                return;
            }
            // Otherwise placed as any other, which ends the fast way, then told below.
            completerChamp(fiches[static_cast<int>(enCours)], static_cast<std::size_t>(indice));
        }
        if (courant == nullptr) {
            return;
        }
        champ& c = *courant;
        c.lu = lu;
        // A read that ends anywhere but at whitespace or at the end took only the word's start;
        // one that took it whole ends where the word ends.
        const int suivant = tampon.sgetc();
        c.entier =
            lu && (std::char_traits<char>::eq_int_type(suivant, std::char_traits<char>::eof()) ||
                   lecturesDirectes::blanc(suivant));
        if (!c.entier) {
            apresUnePartie(attendu, lu);
            return;
        }
        c.mesurer(tampon.position() - c.octet);
    }

    // The record of that kind being read or last read, as the file has it.
    const fiche& enregistrement(sorte s) const { return fiches[static_cast<int>(s)]; }

    // Works out the field at i of that record, read in the fast way (fiche::operator[]).
    void completer(const fiche& f, std::size_t i);
    // Works out every field not worked out yet, and no longer points into the chunk: called once
    // the walk is over, before the buffer is read again or goes.
    void terminer();

    // Where the reading stopped (the normal end of the file included): the record being read, its
    // field and the kind of value expected there.
    struct arret {
        sorte dans = sorte::enTete;
        int indice = 0;
        genre attendu = genre::mot;
    };
    const arret& ouArret() const { return lArret; }

private:
    // avant, for every other field.
    void avantAilleurs(fiche& f, champ& ici, sorte s, int i);
    // The field at i of a record of kind s is ici, at the reading position: where it stands,
    // and the first bytes from there (suite: none at the end of the text, else at least as many
    // as the word's copy takes).
    void placer(champ& ici, sorte s, int i, bool nouvelleLigne, std::string_view suite) {
        enCours = s;
        indice = i;
        courant = &ici;
        const std::uint64_t octet = tampon.position();
        situer(ici, octet, ligne, octet - debutDeLigne + 1, nouvelleLigne, suite);
    }
    // Writes where the field ici stands and the first bytes from there, as placer gives them.
    static void situer(champ& ici, std::uint64_t octet, std::uint64_t ligne, std::uint64_t colonne,
                       bool nouvelleLigne, std::string_view suite) {
        ici.octet = octet;
        ici.ligne = ligne;
        ici.colonne = colonne;
        ici.debutLigne = nouvelleLigne;
        ici.finFichier = suite.empty();
        std::memcpy(ici.debut.data(), suite.data(), ici.debut.size());
        ici.copies = static_cast<std::uint8_t>(suite.size());
    }
    // The whitespace before a field that reaches the end of the chunk, and the rest after it;
    // true when the field begins a line.
    bool blancsAuBord(const char* p, bool nouvelleLigne);
    // The line end at p counted; true.
    bool aLaLigne(const char* p) {
        ++ligne;
        debutDeLigne = tampon.positionDe(p) + 1;
        return true;
    }
    // apres, for a read that failed or took only the start of the word.
    void apresUnePartie(genre attendu, bool lu);
    // Works out every field not worked out yet, while the chunk still holds them.
    void completerTout();
    void completerChamp(fiche& f, std::size_t i);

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
    // The field of the record being read that may be read in the fast way (-1 for none: a
    // record's first field never is), and whether the field being read is.
    int suivantRapide = -1;
    bool rapide = false;
};

inline const champ& fiche::operator[](std::size_t i) const {
    if (enAttente(i)) {
        lieux->completer(*this, i);
    }
    return champs[i];
}
