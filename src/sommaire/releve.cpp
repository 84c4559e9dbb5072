#include "sommaire/releve.h"

#include "facturation/facture.h"
#include "lecture/fichier.h"
#include "parcours.h"

#include <ostream>
#include <string>

namespace {

// The report's steps of the walk, with the sums in place of the printouts.
class releve final : public etapes {
public:
    void apresFacture(const facture& leClient) { jour.ajouter(leClient); }

    chiffres jour;
};

} // namespace

chiffres relever(const std::string& nomFichier) {
    // The reader's lines are the report's way of finding the end of the file: not wanted here.
    std::ostream rien(nullptr);
    fichier entree(rien);
    releve r;
    if (entree.ouvrir(nomFichier)) {
        parcourir(entree, r);
    }
    return r.jour;
}
