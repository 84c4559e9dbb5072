#include "produireRapport.h"

#include "fichierEntier.h"
#include "fichiersDuJour.h"
#include "rapport.h"
#include "saisie/pageDeCode.h"

#include <fstream>
#include <ostream>
#include <string>

bool produireRapport(const std::string& date, std::ostream& console, std::ostream& messages,
                     bool* ventesLues, lectureDuRapport* lecture) {
    const std::string nomFichierSortie = nomFichierFactures(date);
    fichierEntier sortie(nomFichierSortie);
    // The sales file is looked at before the invoice file is touched: a date typed again after
    // its sales file was put away must not wipe out the invoices already made for it.
    bool ecrit = false;
    const std::string nomVentes = nomFichierVentes(date);
    const auto avantLeRapport = [&] {
        accorderConsole(nomVentes);
        sortie.ouvrir();
    };
    const bool lues =
        traiterRapport(nomVentes, console, sortie.flux(), messages, avantLeRapport, lecture)
            .has_value();
    if (ventesLues != nullptr) {
        *ventesLues = lues;
    }
    if (lues) {
        ecrit = sortie.remplacer();
    } else {
        // Appending nothing creates the file where there is none and keeps the text of one that
        // exists; it fails where creating or emptying the file would.
        std::ofstream vide(nomFichierSortie, std::ios::app);
        vide.close();
        ecrit = !vide.fail();
    }
    if (!ecrit) {
        messages << "le fichier \"" << nomFichierSortie << "\" n'a pas pu etre ecrit\n";
    }
    return ecrit;
}
