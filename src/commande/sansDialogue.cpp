#include "commande/sansDialogue.h"

#include "commande/messagesGroupes.h"
#include "fichiersDuJour.h"
#include "pdf/facturePdf.h"
#include "produireRapport.h"
#include "saisie/terminal.h"
#include "sommaire/periode.h"
#include "sommaire/releve.h"
#include "verification/verification.h"
#include "verification/verificationDuRapport.h"

#include <iostream>
#include <string>
#include <utility>

namespace {

void signalerModeleSansFichier(const std::string& modele) {
    std::cerr << nomFichierVentes(modele)
              << ": erreur: aucun fichier de ventes ne correspond a ce modele\n";
}

// The checker's diagnostics on standard error, all handed over before the report of that file
// starts; true when the file has no error.
bool verifierVentes(const std::string& nom) {
    messagesGroupes diagnostics(std::cerr);
    verification verificateur(nom, diagnostics);
    verificateur.verifier();
    return verificateur.erreurs == 0;
}

// The date's report, its sales file's problems on standard error: told before the report where
// standard output and standard error may meet, else told during it, the file read once for both.
// Sets propre to whether the sales file has no error; returns produireRapport's answer.
bool rapportVerifie(const std::string& date, std::ostream& messages, bool& ventesLues,
                    bool& propre) {
    const std::string nom = nomFichierVentes(date);
    if (!terminal::sortiesDistinctes()) {
        propre = verifierVentes(nom);
        return produireRapport(date, std::cout, messages, &ventesLues);
    }
    messagesGroupes diagnostics(std::cerr);
    verification verificateur(nom, diagnostics);
    verificationDuRapport ensemble(verificateur);
    const bool ecrit = produireRapport(date, std::cout, messages, &ventesLues, &ensemble);
    propre = verificateur.erreurs == 0;
    return ecrit;
}

} // namespace

bool executerDates(const std::vector<dateDemandee>& dates, bool pdf) {
    // The reader's lines (the end of a file is found by a failed read) and the file messages
    // are the dialogue's: here the checker tells what is wrong, located.
    std::ostream rien(nullptr);
    bool complet = true;
    for (const dateDemandee& d : dates) {
        if (d.modeleSansFichier) {
            signalerModeleSansFichier(d.date);
            complet = false;
            continue;
        }
        // A sales file absent, empty or a folder makes an invoice file of nothing, and no PDF.
        bool ventesLues = false;
        bool propre = false;
        const bool ecrit = rapportVerifie(d.date, rien, ventesLues, propre);
        if (!ecrit) {
            std::cerr << nomFichierFactures(d.date)
                      << ": erreur: le fichier de factures n'a pas pu etre ecrit\n";
        }
        bool pages = true;
        if (pdf && ecrit && ventesLues) {
            pages = ecrireFacturePdf(d.date);
            if (!pages) {
                std::cerr << nomFichierPdf(d.date)
                          << ": erreur: le fichier PDF n'a pas pu etre ecrit\n";
            }
        }
        complet = complet && propre && ecrit && pages;
    }
    return complet;
}

bool executerSommaire(const std::vector<dateDemandee>& dates, bool csv) {
    periode p;
    for (const dateDemandee& d : dates) {
        periode::journee jour{d.date, {}, true};
        if (d.modeleSansFichier) {
            signalerModeleSansFichier(d.date);
        } else {
            const std::string nom = nomFichierVentes(d.date);
            const bool propre = verifierVentes(nom);
            jour.figures = relever(nom);
            if (jour.figures.horsLimites) {
                std::cerr << nom
                          << ": erreur: un montant trop grand pour etre additionne; les montants "
                             "de ce jour ne sont pas ceux de ses factures\n";
            }
            jour.probleme = !propre || jour.figures.horsLimites;
        }
        p.ajouter(std::move(jour));
    }
    if (csv) {
        // The CSV's own CRLF line ends, not doubled by a text mode.
        std::cout.flush();
        terminal::sortieBinaire();
        ecrireCsv(std::cout, p);
    } else {
        std::cout << p;
    }
    std::cout.flush();
    return !p.probleme();
}
