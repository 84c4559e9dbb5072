/*
 * Turns a command line into a run and its exit status. options parses the arguments into one
 * request and executerOptions hands it to the dialogue, the help, the version text, the file
 * checker, the dated reports or the period summary, then maps each outcome to 0, 1 or 2. commande
 * runs every request except the dialogue inside a sortieSurveillee, whose terminer receives the
 * request's status and returns the program's. Before a report or summary runs, datesDemandees
 * turns date operands into dates and writes its complaints on standard error.
 */
#include "commande/commande.h"

#include "commande/modele.h"
#include "commande/options.h"
#include "commande/sansDialogue.h"
#include "commande/sortieStandard.h"
#include "commande/verifierFichiers.h"
#include "execution.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// The three statuses promised by the help text: 0 when all went well, 1 for a problem in a sales
// file or on standard output, and 2 for a wrong command line.
constexpr int reussite = 0;
constexpr int probleme = 1;
constexpr int mauvaisUsage = 2;

// At most 79 columns: a line of 80 leaves an empty line after it on an 80-column console.
const char* const aide =
    "Utilisation : facturation\n"
    "              facturation [--pdf] DATE...\n"
    "              facturation --sommaire [--csv] DATE...\n"
    "              facturation --verifier FICHIER...\n"
    "\n"
    "Fait les factures et le sommaire d'une journee de ventes.\n"
    "\n"
    "Sans argument: le dialogue. La date des transactions est demandee a la console;\n"
    "le fichier de ventes \"venteDATE.txt\" du dossier courant est lu; les factures et\n"
    "le sommaire sont ecrits a la console et dans \"FactureDATE.txt\"; puis un autre\n"
    "rapport est propose (o/n): seule la premiere lettre de la reponse compte, o\n"
    "ou O pour oui, n ou N pour non. Au clavier, le reste de la ligne est ignore;\n"
    "quand les reponses viennent d'un fichier ou d'un tube, il est lu comme la\n"
    "reponse suivante.\n"
    "\n"
    "  DATE...          le rapport de chaque date, comme le dialogue le fait, sans\n"
    "                   question ni pause (pour une fin de journee programmee): sur\n"
    "                   la sortie standard le texte des fichiers de factures, sur la\n"
    "                   sortie d'erreur les problemes des fichiers de ventes\n"
    "  -p, --pdf DATE...\n"
    "                   de plus, les factures de chaque date en pages dans\n"
    "                   \"FactureDATE.pdf\", une facture par page; pour les\n"
    "                   imprimer, ouvrir le PDF et l'imprimer\n"
    "  -s, --sommaire DATE...\n"
    "                   le tableau de la periode, sans rien ecrire: une ligne par\n"
    "                   date (factures, articles, montants avant rabais, rabais,\n"
    "                   TPS, TVQ, total), la ligne de la periode et la part de\n"
    "                   chaque categorie de clients; les montants sont ceux des\n"
    "                   factures, au cent pres\n"
    "      --csv        avec --sommaire: le tableau en CSV, pour un tableur\n"
    "  -c, --verifier FICHIER...\n"
    "                   lit des fichiers de ventes comme un rapport les lit, sans\n"
    "                   rien ecrire, et dit chaque probleme sur une ligne:\n"
    "                   FICHIER:LIGNE:COLONNE: erreur: ... ou attention: ...\n"
    "  -h, --help       cette aide\n"
    "      --version    le nom, la version et la licence du programme\n"
    "  --               les arguments qui suivent ne sont pas des options\n"
    "\n"
    "Une DATE qui contient * ou ? designe les dates des fichiers de ventes du\n"
    "dossier courant qui lui correspondent, dans l'ordre du calendrier (dans celui\n"
    "de leurs noms si une date n'a pas la forme jj-mm-aa): \"*-03-12\" pour mars\n"
    "2012; de meme, un FICHIER de --verifier designe les fichiers de son dossier\n"
    "qui lui correspondent, dans l'ordre de leurs noms. Une date nommee plusieurs\n"
    "fois est prise une fois. Une option longue peut etre abregee: --verif, --so.\n"
    "\n"
    "Statut de sortie: 0 si tout va bien; 1 si un fichier de ventes a un probleme\n"
    "(erreur ou avertissement de --verifier; rapport arrete avant la fin de son\n"
    "fichier, fichier de factures ou PDF non ecrit; jour marque du sommaire) ou si\n"
    "la sortie standard n'a pas pu etre ecrite; 2 si la ligne de commande est\n"
    "fausse.\n"
    "\n"
    FACTURATION_DOCUMENTATION "\n";

// The GNU form: name and version, then the copyright, the licence and the warranty.
const char* const version = "facturation " FACTURATION_VERSION "\n"
                            FACTURATION_COPYRIGHT "\n"
                            "Licence MIT: <https://opensource.org/license/mit>.\n"
                            "Ce programme est libre: vous pouvez le modifier et le redistribuer.\n"
                            "Il est fourni tel quel, sans aucune garantie.\n";

// Each request returns from its own case. Only erreur breaks out, so it alone reaches the usage
// message and status 2. A demande value with no case would also fall out of the switch and be
// reported as a usage error.
int executerOptions(const options& o) {
    switch (o.quoi) {
    case options::demande::dialogue:
        return executer();
    case options::demande::aide:
        std::cout << aide;
        return reussite;
    case options::demande::version:
        std::cout << version;
        return reussite;
    case options::demande::verifier:
        // A false result from the checker becomes status 1, not 2: a bad sales file is a problem,
        // not a misuse.
        return executerVerification(o.operandes) ? reussite : probleme;
    case options::demande::dates:
        // Operands holding * or ? are expanded to the matching dates, and a date named twice is
        // kept once. The resulting list and the pdf flag go to the report run.
        return executerDates(datesDemandees(o.operandes, std::cerr), o.pdf) ? reussite
                                                                             : probleme;
    // The same date expansion as for reports, but only the table is produced. csv chooses the
    // spreadsheet form instead of the console table.
    case options::demande::sommaire:
        return executerSommaire(datesDemandees(o.operandes, std::cerr), o.csv) ? reussite
                                                                               : probleme;
    case options::demande::erreur:
        break;
    }
    // o.probleme holds the parser's own account of what was wrong. The second line points the user
    // to the full help.
    std::cerr << "facturation: " << o.probleme << "\n"
              << "Pour l'aide: facturation --help\n";
    return mauvaisUsage;
}

} // namespace

int commande(const std::vector<std::string>& arguments) {
    const options o(arguments);
    // The dialogue's console is a screen: a write that fails there fails no run.
    if (o.quoi == options::demande::dialogue) {
        return executerOptions(o);
    }
    // sortie exists before the request starts, and the status only becomes the program's after
    // passing through terminer. The request's writes to standard output therefore all happen while
    // it is watched.
    sortieSurveillee sortie;
    return sortie.terminer(executerOptions(o));
}
