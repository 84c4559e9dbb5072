#include "rapport.h"

#include "commun/calcul.h"
#include "facturation/article.h"
#include "facturation/facture.h"
#include "facturation/impression.h"
#include "lecture/fichier.h"
#include "sommaire/sommaire.h"

#include <cstdint>
#include <ostream>

void traiterRapport(fichier& entree, std::ostream& sortie, std::ostream& console,
                    std::string& date) {
    // The first five header words are ignored; the sixth is the date the report shows.
    for (int mot = 0; mot < 6; ++mot) {
        entree >> date;
    }

    sommaire rapport(date);
    std::int32_t numero = 0;
    while (entree.estValide()) {
        numero = sommeModulo(numero, 1);
        facture leClient(entree, date, numero);
        if (leClient.erreur) {
            continue;
        }
        // Stop at the first failed line: a damaged count must not read on through zeros.
        for (std::int32_t ligne = 0; ligne < leClient.nbLignes && entree.estValide(); ++ligne) {
            const article leArticle(entree, leClient.categorieClient());
            leClient.ajouter(leArticle);
        }
        leClient.calculerTaxes();
        rapport.ajouter(leClient);
        console << leClient << std::endl;
        sortie << leClient << std::endl;
    }

    rapport.finaliser();
    console << rapport << std::endl;
    sortie << rapport << std::endl;
    entree.fermer();
}
