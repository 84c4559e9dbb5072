#include "produireRapport.h"

#include "lecture/fichier.h"
#include "rapport.h"

#include <fstream>
#include <ostream>
#include <string>

std::string nomFichierVentes(const std::string& date) { return "vente" + date + ".txt"; }

bool produireRapport(const std::string& date, std::ostream& console, std::ostream& messages) {
    const std::string nomFichierSortie = "Facture" + date + ".txt";
    const std::string nomFichierEntree = nomFichierVentes(date);
    fichier entree(messages);
    // Standard file streams share the file freely, on Windows too (the C runtime's fopen).
    std::ofstream sortie;

    // The sales file is looked at before the invoice file is touched: a date typed again after
    // its sales file was put away must not wipe out the invoices already made for it.
    if (entree.ouvrir(nomFichierEntree)) {
        sortie.open(nomFichierSortie);
        std::string dateLue = date;
        traiterRapport(entree, sortie, console, dateLue);
    } else {
        entree.fermer();
        // Appending nothing creates the file where there is none and keeps the text of one that
        // exists; it fails where creating or emptying the file would.
        sortie.open(nomFichierSortie, std::ios::app);
    }
    sortie.close();
    if (sortie.fail()) {
        messages << "le fichier \"" << nomFichierSortie << "\" n'a pas pu etre ecrit\n";
        return false;
    }
    return true;
}
