// Where standard output and standard error reach the same place, an unattended report's
// diagnostics all come before the report; elsewhere the sales file is read once for both, and
// each stream must still get the same bytes. The built program on every sales file of the golden
// cases: run with both streams in one file and in one pipe, what arrives is exactly the standard
// error, then the standard output, of a run with two files, and the invoice files and exit
// statuses are the same. POSIX only: a shell's redirections.

#include "outils/fichierTemporaire.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// How the two streams are sent, as a shell writes it: the program's redirections, then what
// its output goes through; ensemble.txt holds both streams when they meet.
struct Envoi {
    const char* nom;
    const char* redirections;
    const char* suite;
};

const Envoi ensemble[] = {
    {"fichier", ">ensemble.txt 2>&1", ""},
    {"tube", "2>&1", "| cat >ensemble.txt"},
};

// Runs the program with that date in the folder; its exit status.
int executer(const fs::path& dossier, const std::string& date, const std::string& redirections,
             const std::string& suite = "") {
    const std::string commande = "cd '" + dossier.string() + "' && { '" FACTURATION_PROGRAMME "' " +
                                 date + " </dev/null " + redirections +
                                 "; echo $? >statut.txt; } " + suite;
    const int statut = std::system(commande.c_str());
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    return std::stoi(lire(dossier / "statut.txt"));
}

TEST(OrdreDesSorties, DiagnosticsAvantLeRapportOuLesMemesOctets) {
    int fichiers = 0;
    for (const auto& f : fs::recursive_directory_iterator(FACTURATION_CAS)) {
        const std::string nom = f.path().filename().string();
        if (!f.is_regular_file() || !nom.starts_with("vente") || !nom.ends_with(".txt")) {
            continue;
        }
        SCOPED_TRACE(f.path().string());
        const std::string date = nom.substr(5, nom.size() - 9);
        // A date with characters a shell would read is left to the golden cases.
        if (date.empty() || date.find_first_not_of("0123456789-") != std::string::npos) {
            continue;
        }
        const dossierTemporaire separes;
        fs::copy_file(f.path(), separes.nom() / nom);
        const int statut = executer(separes.nom(), date, ">ecran.txt 2>erreurs.txt");
        const std::string attendu =
            lire(separes.nom() / "erreurs.txt") + lire(separes.nom() / "ecran.txt");
        for (const Envoi& envoi : ensemble) {
            SCOPED_TRACE(envoi.nom);
            const dossierTemporaire joints;
            fs::copy_file(f.path(), joints.nom() / nom);
            EXPECT_EQ(executer(joints.nom(), date, envoi.redirections, envoi.suite), statut);
            EXPECT_EQ(lire(joints.nom() / "ensemble.txt"), attendu);
            EXPECT_EQ(lire(joints.nom() / ("Facture" + date + ".txt")),
                      lire(separes.nom() / ("Facture" + date + ".txt")));
        }
        ++fichiers;
    }
    EXPECT_GE(fichiers, 20);
}

} // namespace
