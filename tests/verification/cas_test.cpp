// For every golden case that has a sales file, the checker stops where the report stopped: it
// counts as many invoices as the summary of that file's report shows in the case's expected
// console text (written by hand), found by the date in the file's header. Cases run with an
// option make no report and are left out, and so are those run with a date pattern.

#include "outils/fichierTemporaire.h"
#include "outils/sommaireAttendu.h"
#include "verification/verification.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The sixth whitespace-separated word, or nothing.
std::string dateEnTete(const std::string& vente) {
    std::istringstream mots(vente);
    std::string mot;
    for (int i = 0; i < 6; ++i) {
        if (!(mots >> mot)) {
            return "";
        }
    }
    return mot;
}

// The invoice counts of every report of that date in the expected console text.
std::vector<int> comptesDuRapport(const std::string& ecran, const std::string& date) {
    std::vector<int> comptes;
    const std::string sommaire = "Sommaire des factures du " + date + "\n";
    for (auto ou = ecran.find(sommaire); ou != std::string::npos;
         ou = ecran.find(sommaire, ou + 1)) {
        const auto ligne = ecran.find("Nombre de factures :", ou);
        comptes.push_back(std::stoi(ecran.substr(ligne + 20, 16)));
    }
    const std::string aucune = aucuneVenteAttendue(date);
    for (auto ou = ecran.find(aucune); ou != std::string::npos; ou = ecran.find(aucune, ou + 1)) {
        comptes.push_back(0);
    }
    return comptes;
}

// The case's own files, then the shared inputs that its entrees.txt names.
std::vector<fs::path> fichiersDeVentes(const fs::path& cas) {
    std::vector<fs::path> fichiers;
    for (const auto& f : fs::directory_iterator(cas)) {
        fichiers.push_back(f.path());
    }
    std::istringstream partagees(lire(cas / "entrees.txt"));
    for (std::string chemin; std::getline(partagees, chemin);) {
        fichiers.push_back(fs::path(FACTURATION_CAS) / ".." / ".." / chemin);
    }
    return fichiers;
}

TEST(VerificationDesCas, AutantDeFacturesQueLeRapport) {
    int fichiers = 0;
    for (const auto& cas : fs::directory_iterator(FACTURATION_CAS)) {
        if (!cas.is_directory()) {
            continue;
        }
        const std::string arguments = lire(cas.path() / "arguments.txt");
        // A date pattern leaves out the sales files that it does not match.
        if (arguments.starts_with('-') || arguments.find("\n-") != std::string::npos ||
            arguments.find_first_of("*?") != std::string::npos) {
            continue;
        }
        const std::string ecran = lire(cas.path() / "ecran.txt");
        for (const fs::path& chemin : fichiersDeVentes(cas.path())) {
            const std::string nom = chemin.filename().string();
            if (!fs::is_regular_file(chemin) || !nom.starts_with("vente")) {
                continue;
            }
            SCOPED_TRACE(chemin.string());
            const std::string vente = lire(chemin);
            std::vector<int> attendus;
            if (vente.empty()) {
                ASSERT_NE(ecran.find("le fichier \"" + nom + "\" est vide"), std::string::npos);
                attendus.push_back(0);
            } else {
                attendus = comptesDuRapport(ecran, dateEnTete(vente));
            }
            ASSERT_FALSE(attendus.empty()) << "no report of this file in ecran.txt";
            std::ostringstream diagnostics;
            verification v(chemin.string(), diagnostics);
            v.verifier();
            for (const int attendu : attendus) {
                EXPECT_EQ(v.factures, attendu) << diagnostics.str();
            }
            ++fichiers;
        }
    }
    EXPECT_GE(fichiers, 20);
}

} // namespace
