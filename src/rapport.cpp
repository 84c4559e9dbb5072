#include "rapport.h"

#include "facturation/facture.h"
#include "facturation/impression.h"
#include "lecture/fichier.h"
#include "parcours.h"
#include "sommaire/sommaire.h"

#include <optional>
#include <ostream>

namespace {

// The report's steps of the walk: every invoice summed, then printed to the console and to the
// invoice file.
class rapportImprime final : public parcours {
public:
    rapportImprime(std::ostream& sortie, std::ostream& console)
        : sortie(sortie), console(console) {}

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
        console << leClient << std::endl;
        sortie << leClient << std::endl;
    }

    std::ostream& sortie;
    std::ostream& console;
};

} // namespace

void traiterRapport(fichier& entree, std::ostream& sortie, std::ostream& console,
                    std::string& date) {
    rapportImprime rapport(sortie, console);
    rapport.parcourir(entree);
    date = rapport.jour->date;

    rapport.jour->finaliser();
    console << *rapport.jour << std::endl;
    sortie << *rapport.jour << std::endl;
    entree.fermer();
}
