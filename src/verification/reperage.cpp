#include "verification/reperage.h"

#include "lecture/lecturesDirectes.h"
#include "lecture/tamponFichier.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using traits = std::char_traits<char>;

bool blanc(char c) { return lecturesDirectes::blanc(traits::to_int_type(c)); }

static_assert(champ::motMaximum + 1 <= tamponFichier::marge);

} // namespace

reperage::reperage(tamponFichier& tampon) : tampon(tampon), debutDeLigne(tampon.position()) {}

void reperage::avant(sorte s, int i) {
    courant = nullptr;
    fiche& f = fiches[static_cast<int>(s)];
    if (i == 0) {
        // The fields are all written again as they are reached.
        for (champ& c : f.champs) {
            c.lu = c.entier = c.finFichier = false;
        }
        f.debuts = f.coupes = 0;
    }
    if (arrete) {
        return;
    }
    enCours = s;
    indice = i;
    champ& ici = f.champs[static_cast<std::size_t>(i)];
    courant = &ici;
    // The whitespace before the field is skipped here, where its line ends are counted; the
    // reader then finds none to skip.
    bool nouvelleLigne = premierMot;
    premierMot = false;
    const char* p = tampon.lecture();
    const char* e = tampon.finLecture();
    for (;;) {
        for (; p != e && blanc(*p); ++p) {
            if (*p == '\n') {
                ++ligne;
                debutDeLigne = tampon.positionDe(p) + 1;
                nouvelleLigne = true;
            }
        }
        tampon.avancerA(p);
        if (p != e || traits::eq_int_type(tampon.sgetc(), traits::eof())) {
            break;
        }
        p = tampon.lecture();
        e = tampon.finLecture();
    }
    // At the end of the text the buffer has moved its chunk on: p is no longer in it.
    ici.finFichier = p == e;
    ici.octet = tampon.position();
    ici.ligne = ligne;
    ici.colonne = ici.octet - debutDeLigne + 1;
    ici.debutLigne = nouvelleLigne;
    f.debuts |= nouvelleLigne ? 1U << i : 0U;
    // The word's first bytes, copied whole: where the word ends, the read tells.
    const std::string_view suite = tampon.devant(champ::motMaximum + 1);
    std::memcpy(ici.debut.data(), suite.data(), ici.debut.size());
    ici.copies = static_cast<std::uint8_t>(suite.size());
}

void reperage::apres(genre attendu, bool lu) {
    if (courant == nullptr) {
        return;
    }
    champ& c = *courant;
    c.lu = lu;
    // A read that ends anywhere but at whitespace or at the end took only the word's start.
    const int suivant = tampon.sgetc();
    c.entier = lu && (traits::eq_int_type(suivant, traits::eof()) ||
                      lecturesDirectes::blanc(suivant));
    std::size_t longueur = 0;
    if (c.entier) {
        longueur = static_cast<std::size_t>(
            std::min<std::uint64_t>(tampon.position() - c.octet, champ::motMaximum + 1));
    } else {
        while (longueur < c.copies && !blanc(c.debut[longueur])) {
            ++longueur;
        }
        if (lu) {
            fiches[static_cast<int>(enCours)].coupes |= 1U << indice;
        }
    }
    c.motCoupe = longueur > champ::motMaximum;
    c.taille = static_cast<std::uint8_t>(std::min(longueur, champ::motMaximum));
    if (!lu) {
        arrete = true;
        lArret = {enCours, indice, attendu};
    }
}
