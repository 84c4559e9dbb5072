#include "execution.h"

#include "lecture/fichier.h"
#include "rapport.h"
#include "saisie/console.h"
#include "saisie/saisie.h"
#include "saisie/terminal.h"

#include <fstream>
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
    fichier entree;
    std::ofstream sortie;
    std::string date;
    std::string nomFichierEntree;
    std::string nomFichierSortie;

    do {
        if (!demanderDate(date)) {
            break;
        }
        // The invoice file is created before the sales file is looked at, so a day without a
        // sales file still leaves an (empty) invoice file.
        nomFichierSortie = "Facture" + date + ".txt";
        // Standard file streams share the file freely, on Windows too (the C runtime's fopen).
        sortie.open(nomFichierSortie);
        nomFichierEntree = "vente" + date + ".txt";
        if (entree.ouvrir(nomFichierEntree)) {
            traiterRapport(entree, sortie, std::cout, date);
        } else {
            entree.fermer();
        }
        sortie.close();
        if (sortie.fail()) {
            std::cout << "le fichier \"" << nomFichierSortie << "\" n'a pas pu etre ecrit\n";
        }
    } while (voulezContinuer.demander());

    pause.demander();
    return 0;
}
