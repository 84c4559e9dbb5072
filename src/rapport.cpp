#include "rapport.h"

#include "facturation/facture.h"
#include "facturation/impression.h"
#include "lecture/fichier.h"
#include "parcours.h"
#include "sommaire/sommaire.h"
#include "sortieRapport.h"

#include <optional>
#include <ostream>

namespace {

// The report's steps of the walk: every invoice summed, then printed.
class rapportImprime final : public parcours {
public:
    explicit rapportImprime(std::ostream& texte) : texte(texte) {}

    // Created once the header has given the date.
    std::optional<sommaire> jour;

private:
    void apresEnTete(const std::string& date) override { jour.emplace(date); }
    void apresArticle(facture& leClient, const article& leArticle) override {
        leClient.ajouter(leArticle);
    }
    void apresFacture(facture& leClient) override {
        leClient.calculerTaxes();
        jour->ajouter(leClient);
        texte << leClient << std::endl;
    }

    std::ostream& texte;
};

} // namespace

void traiterRapport(fichier& entree, std::ostream& texte, std::string& date) {
    rapportImprime rapport(texte);
    rapport.parcourir(entree);
    date = rapport.jour->date;

    rapport.jour->finaliser();
    texte << *rapport.jour << std::endl;
}

void traiterRapport(fichier& entree, std::ostream& sortie, std::ostream& console,
                    std::string& date) {
    sortieRapport copie(console, sortie, true);
    std::ostream texte(&copie);
    traiterRapport(entree, texte, date);
    copie.terminer();
}
