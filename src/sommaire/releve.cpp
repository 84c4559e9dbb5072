#include "sommaire/releve.h"

#include "facturation/facture.h"
#include "lecture/fichier.h"
#include "parcours.h"

#include <ostream>
#include <string>

namespace {

// The report's steps of the walk, with the sums in place of the printouts.
class releve final : public parcours {
public:
    chiffres jour;

private:
    void apresArticle(facture& leClient, const article& leArticle) override {
        leClient.ajouter(leArticle);
    }
    void apresFacture(facture& leClient) override {
        leClient.calculerTaxes();
        jour.ajouter(leClient);
    }
};

} // namespace

chiffres relever(const std::string& nomFichier) {
    // The reader's lines are the report's way of finding the end of the file: not wanted here.
    std::ostream rien(nullptr);
    fichier entree(rien);
    releve r;
    if (entree.ouvrir(nomFichier)) {
        r.parcourir(entree);
    }
    return r.jour;
}
