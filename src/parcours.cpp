#include "parcours.h"

#include "commun/calcul.h"
#include "facturation/article.h"
#include "facturation/facture.h"
#include "lecture/fichier.h"
#include "lecture/lecturesDirectes.h"

#include <algorithm>

namespace {

// The fields of a record, const or not, in the order the reader reads them.
template <typename C> auto& champDans(C& c, int indice) {
    decltype(&c.noClient) const champs[] = {&c.noClient, &c.prenom, &c.nom, &c.statut, &c.nbLignes};
    return *champs[indice];
}

template <typename A> auto& champDeLigne(A& a, int indice) {
    decltype(&a.numero)
        const champs[] = {&a.numero, &a.description, &a.quantite, &a.prix, &a.selection};
    return *champs[indice];
}

} // namespace

std::int32_t parcours::parcourir(fichier& entree) {
    if (leRepere != nullptr) {
        entree.observer(this);
        ligne = 1;
        debutDeLigne = leRepere->position();
        premierMot = true;
        arrete = false;
        commencer(sorte::enTete);
    }
    // The first five header words are ignored; the sixth is the date the report shows.
    std::string date;
    for (int mot = 0; mot < 6; ++mot) {
        entree >> date;
    }
    apresEnTete(date);

    std::int32_t numero = 0;
    std::int32_t factures = 0;
    // One invoice read again for every customer: no allocation per customer.
    facture client(date);
    while (entree.estValide()) {
        numero = sommeModulo(numero, 1);
        if (leRepere != nullptr) {
            commencer(sorte::client);
        }
        client.lire(entree, numero);
        if (client.erreur) {
            break;
        }
        apresClient(client);
        // Stop at the first failed line: a damaged count must not read on through zeros.
        for (std::int32_t n = 0; n < client.nbLignes && entree.estValide(); ++n) {
            if (leRepere != nullptr) {
                commencer(sorte::article);
            }
            const article unArticle(entree, client.categorieClient());
            apresArticle(client, unArticle);
        }
        apresFacture(client);
        factures = sommeModulo(factures, 1);
    }
    if (leRepere != nullptr) {
        entree.observer(nullptr);
        apresArret(arretDans, arretIndice, arretGenre);
    }
    return factures;
}

champ& parcours::champEnLecture(sorte s, int i) {
    switch (s) {
    case sorte::client:
        return champDans(leClient, i);
    case sorte::article:
        return champDeLigne(leArticle, i);
    case sorte::enTete:
        break;
    }
    return leEnTete.mots[i];
}

void parcours::commencer(sorte s) {
    enCours = s;
    indice = 0;
    // The fields are all written again as they are reached; the words keep their storage.
    const int champs = s == sorte::enTete ? 6 : 5;
    for (int i = 0; i < champs; ++i) {
        champ& c = champEnLecture(s, i);
        c.lu = c.entier = c.finFichier = false;
    }
}

const champ& parcours::champDe(const ficheClient& c, int indice) { return champDans(c, indice); }

const champ& parcours::champDe(const ligneArticle& a, int indice) {
    return champDeLigne(a, indice);
}

void parcours::avant(fichier& lecteur) {
    courant = nullptr;
    if (arrete) {
        return;
    }
    courant = &champEnLecture(enCours, indice);
    // The whitespace before the field is skipped here, where its line ends are counted; the
    // reader then finds none to skip.
    // The stream's buffer, which may not be the file stream's own.
    std::streambuf& tampon = *static_cast<std::istream&>(lecteur).rdbuf();
    bool nouvelleLigne = premierMot;
    int c = tampon.sgetc();
    while (c != std::char_traits<char>::eof() && lecturesDirectes::blanc(c)) {
        if (c == '\n') {
            ++ligne;
            debutDeLigne = leRepere->position() + 1;
            nouvelleLigne = true;
        }
        c = tampon.snextc();
    }
    premierMot = false;
    champ& ici = *courant;
    ici.octet = leRepere->position();
    ici.ligne = ligne;
    ici.colonne = ici.octet - debutDeLigne + 1;
    ici.debutLigne = nouvelleLigne;
    ici.finFichier = c == std::char_traits<char>::eof();
    const std::string_view suite = leRepere->devant(champ::motMaximum + 1);
    std::size_t n = 0;
    while (n < suite.size() && !lecturesDirectes::blanc(static_cast<unsigned char>(suite[n]))) {
        ++n;
    }
    ici.motCoupe = n > champ::motMaximum;
    ici.mot.assign(suite.substr(0, std::min(n, champ::motMaximum)));
}

void parcours::apres(fichier& lecteur, genre attendu, bool lu) {
    if (courant != nullptr) {
        courant->lu = lu;
        // A read that ends anywhere but at whitespace or at the end took only the word's start.
        const int suivant = static_cast<std::istream&>(lecteur).rdbuf()->sgetc();
        courant->entier =
            lu && (suivant == std::char_traits<char>::eof() || lecturesDirectes::blanc(suivant));
        if (!lu) {
            arrete = true;
            arretDans = enCours;
            arretIndice = indice;
            arretGenre = attendu;
        }
    }
    ++indice;
}

void parcours::apresEnTete(const std::string&) {}
void parcours::apresClient(facture&) {}
void parcours::apresArticle(facture&, const article&) {}
void parcours::apresFacture(facture&) {}
void parcours::apresArret(sorte, int, fichier::temoin::genre) {}
