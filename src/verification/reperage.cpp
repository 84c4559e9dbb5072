#include "verification/reperage.h"

#include "lecture/lecturesDirectes.h"
#include "lecture/tamponFichier.h"

#include <algorithm>
#include <string_view>

reperage::reperage(tamponFichier& tampon) : tampon(tampon), debutDeLigne(tampon.position()) {}

void reperage::avant(sorte s, int i) {
    courant = nullptr;
    if (i == 0) {
        // The fields are all written again as they are reached; the words keep their storage.
        for (champ& c : fiches[static_cast<int>(s)]) {
            c.lu = c.entier = c.finFichier = false;
        }
    }
    if (arrete) {
        return;
    }
    enCours = s;
    indice = i;
    courant = &fiches[static_cast<int>(s)][static_cast<std::size_t>(i)];
    // The whitespace before the field is skipped here, where its line ends are counted; the
    // reader then finds none to skip.
    bool nouvelleLigne = premierMot;
    int c = tampon.sgetc();
    while (c != std::char_traits<char>::eof() && lecturesDirectes::blanc(c)) {
        if (c == '\n') {
            ++ligne;
            debutDeLigne = tampon.position() + 1;
            nouvelleLigne = true;
        }
        c = tampon.snextc();
    }
    premierMot = false;
    champ& ici = *courant;
    ici.octet = tampon.position();
    ici.ligne = ligne;
    ici.colonne = ici.octet - debutDeLigne + 1;
    ici.debutLigne = nouvelleLigne;
    ici.finFichier = c == std::char_traits<char>::eof();
    const std::string_view suite = tampon.devant(champ::motMaximum + 1);
    std::size_t n = 0;
    while (n < suite.size() && !lecturesDirectes::blanc(static_cast<unsigned char>(suite[n]))) {
        ++n;
    }
    ici.motCoupe = n > champ::motMaximum;
    ici.mot.assign(suite.substr(0, std::min(n, champ::motMaximum)));
}

void reperage::apres(genre attendu, bool lu) {
    if (courant == nullptr) {
        return;
    }
    courant->lu = lu;
    // A read that ends anywhere but at whitespace or at the end took only the word's start.
    const int suivant = tampon.sgetc();
    courant->entier =
        lu && (suivant == std::char_traits<char>::eof() || lecturesDirectes::blanc(suivant));
    if (!lu) {
        arrete = true;
        lArret = {enCours, indice, attendu};
    }
}
