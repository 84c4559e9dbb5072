// The report of one date, called as an unattended run calls it: everything it says goes to the
// console stream it is given, and an invoice file already made survives a date whose sales file
// is missing.

#include "produireRapport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// In text mode, as the invoice file is written: on Windows its line ends are CRLF on disk.
std::string lire(const fs::path& chemin) {
    std::ifstream f(chemin);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Runs in a folder of its own (the files are named relative to the current folder), with
// std::cout captured: the report must not write to it.
class ProduireRapport : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dossier = fs::temp_directory_path() /
                  ("facturation-rapport-" + std::to_string(getpid()) + "-" + test->name());
        fs::remove_all(dossier);
        fs::create_directory(dossier);
        ancien = fs::current_path();
        fs::current_path(dossier);
        ancienEcran = std::cout.rdbuf(&ecranStandard);
    }
    void TearDown() override {
        std::cout.rdbuf(ancienEcran);
        fs::current_path(ancien);
        std::error_code ignoree;
        fs::remove_all(dossier, ignoree);
    }

    void ecrire(const std::string& nom, const std::string& texte) {
        std::ofstream(nom, std::ios::binary) << texte;
    }

    fs::path dossier;
    fs::path ancien;
    std::stringbuf ecranStandard;
    std::ostringstream console;

private:
    std::streambuf* ancienEcran = nullptr;
};

const std::string veille = "Facture de la veille\n";

TEST_F(ProduireRapport, VenteAbsenteFactureExistanteGardee) {
    ecrire("Facture06-03-12.txt", veille);
    produireRapport("06-03-12", console, console);
    EXPECT_EQ(console.str(), "le fichier \"vente06-03-12.txt\" est absent\n");
    EXPECT_EQ(lire("Facture06-03-12.txt"), veille);
    EXPECT_EQ(ecranStandard.str(), "");
}

TEST_F(ProduireRapport, VenteAbsenteSansFactureUneFactureVideCreee) {
    produireRapport("06-03-12", console, console);
    EXPECT_EQ(console.str(), "le fichier \"vente06-03-12.txt\" est absent\n");
    ASSERT_TRUE(fs::is_regular_file("Facture06-03-12.txt"));
    EXPECT_EQ(fs::file_size("Facture06-03-12.txt"), 0u);
    EXPECT_EQ(ecranStandard.str(), "");
}

TEST_F(ProduireRapport, FactureImpossibleACreerSignalee) {
    fs::create_directory("Facture06-03-12.txt");
    produireRapport("06-03-12", console, console);
    EXPECT_EQ(console.str(), "le fichier \"vente06-03-12.txt\" est absent\n"
                             "le fichier \"Facture06-03-12.txt\" n'a pas pu etre ecrit\n");
    EXPECT_EQ(ecranStandard.str(), "");
}

// A sales file with content: the invoice file is rewritten, and the report with the reader's
// lines goes to the given console.
TEST_F(ProduireRapport, VenteLueFactureReecrite) {
    ecrire("Facture06-03-12.txt", veille);
    ecrire("vente06-03-12.txt", "Ventes du magasin pour le 06-03-12\n");
    produireRapport("06-03-12", console, console);
    const std::string jourSansVente = "aucune vente pour la journee de 06-03-12\n\n";
    EXPECT_EQ(lire("Facture06-03-12.txt"), jourSansVente);
    EXPECT_EQ(console.str(), "erreur 1 attendu entier\n"
                             "erreur 1 attendu serie de charactere\n"
                             "erreur 1 attendu serie de charactere\n"
                             "erreur 1 attendu serie de charactere\n"
                             "erreur 1 attendu entier\n" +
                                 jourSansVente);
    EXPECT_EQ(ecranStandard.str(), "");
}

} // namespace
