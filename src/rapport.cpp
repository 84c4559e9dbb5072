/*
 * Runs one report: the sales file is opened and walked through a reader that can be replaced, then
 * the day's summary is printed. Report text and the reader's messages both go through one
 * sortieRapport, so the console and the invoice stream get the same bytes.
 */
#include "rapport.h"

#include "lecture/fichier.h"
#include "parcours.h"
#include "rapportImprime.h"
#include "saisie/terminal.h"
#include "sortieRapport.h"

#include <optional>
#include <ostream>

bool lectureDuRapport::ouvrir(fichier& entree, const std::string& nom) {
    return entree.ouvrir(nom);
}

void lectureDuRapport::parcourir(fichier& entree, rapportImprime& rapport) {
    ::parcourir(entree, rapport);
}

std::optional<std::string> traiterRapport(const std::string& nomVentes, std::ostream& console,
                                          std::ostream& factures, std::ostream& messages,
                                          const std::function<void()>& avantLeRapport,
                                          lectureDuRapport* lecture) {
    lectureDuRapport seule;
    // Without a given reader, the local base reader opens and walks the file as the report's own.
    lectureDuRapport& lireVentes = lecture != nullptr ? *lecture : seule;
    sortieRapport copie(console, factures, terminal::sortieInteractive());
    sortieRapport::messagesEnOrdre relais(copie, messages);
    // The reader writes its error lines into this stream, which hands them to the relay over copie
    // on their way to messages.
    std::ostream messagesDuLecteur(&relais);
    fichier entree(messagesDuLecteur);
    if (!lireVentes.ouvrir(entree, nomVentes)) {
        return std::nullopt;
    }
    if (avantLeRapport) {
        avantLeRapport();
    }
    std::ostream texte(&copie);
    rapportImprime rapport(texte);
    lireVentes.parcourir(entree, rapport);
    // jour was set by apresEnTete, which parcourir calls before reading any record; finaliser runs
    // after the last invoice and before the summary is printed.
    rapport.jour->finaliser();
    texte << *rapport.jour << std::endl;
    copie.terminer();
    return rapport.jour->date;
}
