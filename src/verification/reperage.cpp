#include "verification/reperage.h"

#include <bit>
#include <cstring>

namespace {

using traits = std::char_traits<char>;

bool blanc(char c) { return lecturesDirectes::blanc(traits::to_int_type(c)); }

static_assert(champ::motMaximum + 1 <= tamponFichier::marge);

} // namespace

reperage::reperage(tamponFichier& tampon) : tampon(tampon), debutDeLigne(tampon.position()) {
    for (fiche& f : fiches) {
        f.lieux = this;
    }
    tampon.avantDeRelire([this] { completerTout(); });
}

void reperage::terminer() {
    completerTout();
    tampon.avantDeRelire(nullptr);
}

void reperage::completer(const fiche& vue, std::size_t i) {
    completerChamp(fiches[static_cast<std::size_t>(&vue - fiches.data())], i);
}

void reperage::completerTout() {
    for (fiche& f : fiches) {
        while (f.attente != 0) {
            completerChamp(f, static_cast<std::size_t>(std::countr_zero(f.attente)));
        }
    }
}

void reperage::completerChamp(fiche& f, std::size_t i) {
    f.attente &= ~(1U << i);
    champ& c = f.champs[i];
    // On the line of the record's first field, after one space, well inside the chunk.
    const champ& premier = f.champs[0];
    const char* const mot = tampon.adresseDe(c.octet);
    situer(c, c.octet, premier.ligne, premier.colonne + (c.octet - premier.octet), false,
           {mot, c.debut.size()});
    if (rapide && &f == &fiches[static_cast<int>(enCours)] &&
        i == static_cast<std::size_t>(indice)) {
        // Being read: apres tells the rest.
        rapide = false;
        courant = &c;
        return;
    }
    // Read whole, up to the whitespace that follows it in the chunk.
    c.lu = c.entier = true;
    c.mesurer(
        static_cast<std::uint64_t>(lecturesDirectes::finDuMot(mot, tampon.finLecture()) - mot));
}

void reperage::avantAilleurs(fiche& f, champ& ici, sorte s, int i) {
    if (i == 0) {
        f.debuts = f.coupes = f.attente = 0;
    }
    // The record's next field may be read in the fast way only after its first.
    suivantRapide = i == 0 ? 1 : -1;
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
