#include "execution.h"

#include "lecture/fichier.h"
#include "rapport.h"
#include "saisie/console.h"
#include "saisie/saisie.h"
#include "verification.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

// Asks for the date until a line with something on it is typed. False once the console input
// has ended: the prompt is then not repeated.
bool demanderDate(std::string& date) {
    do {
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

    do {
        if (!demanderDate(date)) {
            break;
        }
        rapportDuJour(entree, sortie, date, std::cout);
    } while (voulezContinuer.demander());

    pause.demander();
    return 0;
}

bool rapportDuJour(fichier& entree, std::ofstream& sortie, std::string date,
                   std::ostream& console) {
    // The invoice file is created before the sales file is looked at, so a day without a
    // sales file still leaves an (empty) invoice file.
    const std::string nomFichierSortie = "Facture" + date + ".txt";
    // Standard file streams share the file freely, on Windows too (the C runtime's fopen).
    sortie.open(nomFichierSortie);
    const std::string nomFichierEntree = "vente" + date + ".txt";
    if (entree.ouvrir(nomFichierEntree)) {
        traiterRapport(entree, sortie, console, date);
    } else {
        entree.fermer();
    }
    sortie.close();
    if (sortie.fail()) {
        console << "le fichier \"" << nomFichierSortie << "\" n'a pas pu etre ecrit\n";
        return false;
    }
    return true;
}

bool executerDates(const std::vector<std::string>& dates) {
    fichier entree;
    std::ofstream sortie;
    bool complet = true;
    for (const std::string& date : dates) {
        verification verificateur("vente" + date + ".txt", std::cerr);
        verificateur.verifier();
        const bool ecrit = rapportDuJour(entree, sortie, date, std::cout);
        complet = complet && ecrit && verificateur.erreurs == 0;
    }
    return complet;
}
