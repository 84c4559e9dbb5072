#include "produireRapport.h"

#include "fichierEntier.h"
#include "fichiersDuJour.h"
#include "lecture/fichier.h"
#include "rapport.h"
#include "saisie/pageDeCode.h"
#include "saisie/terminal.h"
#include "sortieRapport.h"

#include <fstream>
#include <ostream>
#include <string>

bool produireRapport(const std::string& date, std::ostream& console, std::ostream& messages) {
    const std::string nomFichierSortie = nomFichierFactures(date);
    fichierEntier sortie(nomFichierSortie);
    sortieRapport copie(console, sortie.flux(), terminal::sortieInteractive());
    sortieRapport::messagesEnOrdre relais(copie, messages);
    std::ostream messagesDuLecteur(&relais);
    fichier entree(messagesDuLecteur);

    // The sales file is looked at before the invoice file is touched: a date typed again after
    // its sales file was put away must not wipe out the invoices already made for it.
    bool ecrit = false;
    if (entree.ouvrir(nomFichierVentes(date))) {
        accorderConsole(nomFichierVentes(date));
        sortie.ouvrir();
        std::ostream texte(&copie);
        std::string dateLue = date;
        traiterRapport(entree, texte, dateLue);
        copie.terminer();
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
