#include "verification/reperage.h"

#include <cstring>

namespace {

using traits = std::char_traits<char>;

bool blanc(char c) { return lecturesDirectes::blanc(traits::to_int_type(c)); }

static_assert(champ::motMaximum + 1 <= tamponFichier::marge);

} // namespace

reperage::reperage(tamponFichier& tampon) : tampon(tampon), debutDeLigne(tampon.position()) {}

void reperage::avantAilleurs(fiche& f, champ& ici, sorte s, int i) {
    if (i == 0) {
        f.debuts = f.coupes = 0;
    }
    if (arrete) {
        // The fields after the stop are not read.
        courant = nullptr;
        ici.lu = ici.entier = ici.finFichier = false;
        return;
    }
    // The whitespace before the field is skipped here, where its line ends are counted; the
    // reader then finds none to skip. Nearly always the field follows in the chunk.
    bool nouvelleLigne = premierMot;
    premierMot = false;
    const char* p = tampon.lecture();
    const char* const e = tampon.finLecture();
    for (;; ++p) {
        if (p == e) {
            nouvelleLigne = blancsAuBord(p, nouvelleLigne);
            break;
        }
        const char c = *p;
        if (c == ' ') {
            continue;
        }
        if (c == '\n') {
            nouvelleLigne = aLaLigne(p);
        } else if (!blanc(c)) {
            tampon.avancerA(p);
            break;
        }
    }
    f.debuts |= static_cast<unsigned>(nouvelleLigne) << i;
    // The word's first bytes, copied whole: where the word ends, the read tells.
    placer(ici, s, i, nouvelleLigne, tampon.devant(champ::motMaximum + 1));
}

bool reperage::blancsAuBord(const char* p, bool nouvelleLigne) {
    for (;;) {
        tampon.avancerA(p);
        if (traits::eq_int_type(tampon.sgetc(), traits::eof())) {
            return nouvelleLigne;
        }
        p = tampon.lecture();
        const char* const e = tampon.finLecture();
        for (; p != e && blanc(*p); ++p) {
            if (*p == '\n') {
                nouvelleLigne = aLaLigne(p);
            }
        }
        if (p != e) {
            tampon.avancerA(p);
            return nouvelleLigne;
        }
    }
}

void reperage::apresUnePartie(genre attendu, bool lu) {
    champ& c = *courant;
    // Up to the next whitespace among the bytes copied.
    std::size_t longueur = 0;
    while (longueur < c.copies && !blanc(c.debut[longueur])) {
        ++longueur;
    }
    c.mesurer(longueur);
    if (lu) {
        fiches[static_cast<int>(enCours)].coupes |= 1U << indice;
        return;
    }
    arrete = true;
    lArret = {enCours, indice, attendu};
}
