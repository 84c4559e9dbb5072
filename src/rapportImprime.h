#pragma once

#include "facturation/facture.h"
#include "facturation/impression.h"
#include "parcours.h"
#include "sommaire/sommaire.h"

#include <optional>
#include <ostream>
#include <string>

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
