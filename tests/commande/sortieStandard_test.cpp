// Standard output that cannot be written, in every run of the command line: the built program
// with its standard output on /dev/full (a device where every write fails for want of space). The
// failure is told once, the exit status is 1, and the invoice file is written whole all the same.
// POSIX only: /dev/full.

#include "outils/fichierTemporaire.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

const std::string exemples = std::string(FACTURATION_CAS) + "/../../exemples";

struct Mode {
    const char* nom;
    // The arguments, as a shell reads them.
    const char* arguments;
};

const Mode modes[] = {
    {"rapport", "06-03-12"},
    {"pdf", "--pdf 06-03-12"},
    {"modele", "'*-03-12'"},
    {"sommaire", "--sommaire '*-03-12'"},
    {"csv", "--sommaire --csv 06-03-12"},
    {"verifier", "--verifier vente06-03-12.txt"},
    {"aide", "--help"},
    {"version", "--version"},
};

class SortiePleine : public ::testing::TestWithParam<Mode> {};

TEST_P(SortiePleine, EchecDitUneFoisStatut1) {
    const dossierTemporaire leDossier;
    const fs::path& dossier = leDossier.nom();
    fs::copy_file(exemples + "/vente06-03-12.txt", dossier / "vente06-03-12.txt");
    const std::string commande = "cd '" + dossier.string() + "' && '" FACTURATION_PROGRAMME "' " +
                                 GetParam().arguments + " >/dev/full 2>erreurs.txt";
    const int statut = std::system(commande.c_str());
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 1);
    EXPECT_EQ(lire(dossier / "erreurs.txt"),
              "facturation: erreur d'ecriture sur la sortie standard: plus de place sur le "
              "disque\n");
    const std::string mode = GetParam().nom;
    if (mode == "rapport" || mode == "pdf") {
        EXPECT_EQ(lire(dossier / "Facture06-03-12.txt"),
                  lire(std::string(FACTURATION_CAS) + "/exemple/attendu/Facture06-03-12.txt"));
    }
    if (mode == "pdf") {
        const std::string pdf = lire(dossier / "Facture06-03-12.pdf");
        EXPECT_TRUE(pdf.starts_with("%PDF-") && pdf.find("%%EOF") != std::string::npos);
    }
    EXPECT_FALSE(fs::exists(dossier / "Facture06-03-12.txt.en-cours"));
}

INSTANTIATE_TEST_SUITE_P(Modes, SortiePleine, ::testing::ValuesIn(modes),
                         [](const auto& info) { return std::string(info.param.nom); });

// A pipe whose reader has gone: the report is written all the same, and the failure told.
TEST(SortieSurveillee, TubeFermeDitStatut1FactureEcrite) {
    const dossierTemporaire leDossier;
    const fs::path& dossier = leDossier.nom();
    fs::copy_file(exemples + "/vente06-03-12.txt", dossier / "vente06-03-12.txt");
    const std::string commande = "cd '" + dossier.string() +
                                 "' && { sleep 0.3; '" FACTURATION_PROGRAMME
                                 "' 06-03-12 2>erreurs.txt; echo $? >statut.txt; } | :";
    std::system(commande.c_str());
    EXPECT_EQ(lire(dossier / "statut.txt"), "1\n");
    EXPECT_EQ(lire(dossier / "erreurs.txt"),
              "facturation: erreur d'ecriture sur la sortie standard: le tube est ferme\n");
    EXPECT_EQ(lire(dossier / "Facture06-03-12.txt"),
              lire(std::string(FACTURATION_CAS) + "/exemple/attendu/Facture06-03-12.txt"));
}

// The same runs on a writable standard output end as before: the watch adds nothing.
TEST(SortieSurveillee, SortieEcriteStatutInchange) {
    const dossierTemporaire leDossier;
    const fs::path& dossier = leDossier.nom();
    const std::string commande = "cd '" + dossier.string() +
                                 "' && '" FACTURATION_PROGRAMME
                                 "' --version >ecran.txt 2>erreurs.txt";
    const int statut = std::system(commande.c_str());
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
    EXPECT_TRUE(lire(dossier / "ecran.txt").starts_with("facturation "));
    EXPECT_EQ(lire(dossier / "erreurs.txt"), "");
}

} // namespace
