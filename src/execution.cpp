#include "execution.h"

#include "produireRapport.h"
#include "saisie/console.h"
#include "saisie/saisie.h"
#include "saisie/terminal.h"
#include "verification/verification.h"

#include <iostream>
#include <string>

namespace {

// Asks for the date until a line with something on it is typed. False once the console input
// has ended: the prompt is then not repeated. At a terminal, what was typed before the prompt
// shows (the rest of an answer "oui") is not taken as the date.
bool demanderDate(std::string& date) {
    do {
        terminal::viderClavier();
        std::cout << "Entrer la date des transactions? \n";
        if (!lireLigne(std::cin, date)) {
            return false;
        }
    } while (date.empty());
    return true;
}

} // namespace

int executer() {
    saisie<void> pause("appuyer sur une touche pour terminer");
    saisie<bool> voulezContinuer("voulez-vous faire un autre rapport? (o/n)", 'o', 'n');
    std::string date;

    do {
        if (!demanderDate(date)) {
            break;
        }
        produireRapport(date, std::cout);
    } while (voulezContinuer.demander());

    pause.demander();
    return 0;
}

bool executerDates(const std::vector<std::string>& dates) {
    bool complet = true;
    for (const std::string& date : dates) {
        verification verificateur(nomFichierVentes(date), std::cerr);
        verificateur.verifier();
        const bool ecrit = produireRapport(date, std::cout);
        complet = complet && ecrit && verificateur.erreurs == 0;
    }
    return complet;
}
