#include "parcours.h"

#include "facturation/article.h"
#include "commun/calcul.h"
#include "facturation/facture.h"
#include "lecture/fichier.h"

std::int32_t parcours::parcourir(fichier& entree, std::string& date) {
    // The first five header words are ignored; the sixth is the date the report shows.
    for (int mot = 0; mot < 6; ++mot) {
        entree >> date;
    }
    apresEnTete(date);

    std::int32_t numero = 0;
    std::int32_t factures = 0;
    while (entree.estValide()) {
        numero = sommeModulo(numero, 1);
        facture leClient(entree, date, numero);
        if (leClient.erreur) {
            continue;
        }
        apresClient(leClient);
        // Stop at the first failed line: a damaged count must not read on through zeros.
        for (std::int32_t ligne = 0; ligne < leClient.nbLignes && entree.estValide(); ++ligne) {
            const article leArticle(entree, leClient.categorieClient());
            apresArticle(leClient, leArticle);
        }
        apresFacture(leClient);
        factures = sommeModulo(factures, 1);
    }
    return factures;
}

void parcours::apresEnTete(const std::string&) {}
void parcours::apresClient(facture&) {}
void parcours::apresArticle(facture&, const article&) {}
void parcours::apresFacture(facture&) {}
