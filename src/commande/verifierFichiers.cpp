/*
 * Runs the checker over each named sales file, a pattern first replaced by the files it matches.
 * Diagnostics and one count line per file go to standard output, and the result tells whether
 * every file was clean.
 */
#include "commande/verifierFichiers.h"

#include "commande/modele.h"
#include "verification/verification.h"

#include <cstdint>
#include <iostream>

namespace {

// "1 facture", "2 factures": French counts 0 and 1 in the singular.
std::string compte(std::uint64_t n, const char* mot) {
    return std::to_string(n) + " " + mot + (n > 1 ? "s" : "");
}

// Checks one file and tells its count; true when it has neither error nor warning.
bool verifierFichier(const std::string& nom) {
    verification v(nom, std::cout);
    v.verifier();
    std::cout << nom << ": " << compte(static_cast<std::uint64_t>(v.factures), "facture") << ", "
              << compte(v.erreurs, "erreur") << ", " << compte(v.avertissements, "avertissement")
              << "\n";
    return v.erreurs == 0 && v.avertissements == 0;
}

} // namespace

bool executerVerification(const std::vector<std::string>& operandes) {
    bool propre = true;
    for (const std::string& operande : operandes) {
        const std::vector<std::string> noms =
            estModele(operande) ? fichiersCorrespondants(operande)
                                : std::vector<std::string>{operande};
        // A pattern with no file makes the run unclean even though nothing was checked.
        if (noms.empty()) {
            std::cout << operande << ": erreur: aucun fichier ne correspond a ce modele\n";
            propre = false;
        }
        for (const std::string& nom : noms) {
            // verifierFichier comes first in the && so that it still runs after an earlier file
            // has already made propre false.
            propre = verifierFichier(nom) && propre;
        }
    }
    return propre;
}
