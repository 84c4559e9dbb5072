#include "rapport.h"

#include "facturation/facture.h"
#include "facturation/impression.h"
#include "lecture/fichier.h"
#include "parcours.h"
#include "saisie/terminal.h"
#include "sommaire/sommaire.h"
#include "sortieRapport.h"

#include <optional>
#include <ostream>

namespace {

// The report's steps of the walk: every invoice added to the day's summary, then printed.
class rapportImprime final : public etapes {
public:
    explicit rapportImprime(std::ostream& texte) : texte(texte) {}

    void apresEnTete(const std::string& date) { jour.emplace(date); }
    void apresFacture(const facture& leClient) {
        jour->ajouter(leClient);
        texte << leClient << std::endl;
    }

    // Created once the header has given the date.
    std::optional<sommaire> jour;

private:
    std::ostream& texte;
};

} // namespace

std::optional<std::string> traiterRapport(const std::string& nomVentes, std::ostream& console,
                                          std::ostream& factures, std::ostream& messages,
                                          const std::function<void()>& avantLeRapport) {
    sortieRapport copie(console, factures, terminal::sortieInteractive());
    sortieRapport::messagesEnOrdre relais(copie, messages);
    std::ostream messagesDuLecteur(&relais);
    fichier entree(messagesDuLecteur);
    if (!entree.ouvrir(nomVentes)) {
        return std::nullopt;
    }
    if (avantLeRapport) {
        avantLeRapport();
    }
    std::ostream texte(&copie);
    rapportImprime rapport(texte);
    parcourir(entree, rapport);
    rapport.jour->finaliser();
    texte << *rapport.jour << std::endl;
    copie.terminer();
    return rapport.jour->date;
}
