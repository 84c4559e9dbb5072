// The report of one date, called as an unattended run calls it: the report goes to the console
// stream it is given, the file messages to the messages stream, and an invoice file already made
// survives a date whose sales file is missing, and an invoice file that cannot be replaced.

#include "outils/fichierTemporaire.h"
#include "produireRapport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>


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
        ancien = fs::current_path();
        fs::current_path(dossier.nom());
        ancienEcran = std::cout.rdbuf(&ecranStandard);
    }
    void TearDown() override {
        std::cout.rdbuf(ancienEcran);
        fs::current_path(ancien);
    }

    void ecrire(const std::string& nom, const std::string& texte) {
        std::ofstream(nom, std::ios::binary) << texte;
    }

    const dossierTemporaire dossier;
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

const std::string venteUnClient = "Ventes du magasin pour le 06-03-12\n"
                                  "1001 Jean Tremblay vip 0\n";

// The one invoice of venteUnClient and the summary, from the column layout; the reader's lines at
// the end of the file come between them on the console.
std::string rapportUnClient(const std::string& entreLesDeux = "") {
    const std::string regle = "    " + std::string(71, '=') + "\n";
    const auto droite = [](const std::string& t, std::size_t n) {
        return std::string(n - t.size(), ' ') + t;
    };
    return "Magasin chez Bonprix" + std::string(50, ' ') + "   No : 1\n" + "4120 blv. Berthier" +
           std::string(51, ' ') + " 06-03-12\n" + "Valbrisant, Qc\n(555) 555-0134\n" +
           std::string(79, '-') + "\n" + "Client : 1001           Jean Tremblay\n\n" +
           "    No.Art. Description  Qty    Prix  Sous-Total  Selection   Rabais  Total\n" + regle +
           "\n" + droite("sous-total : ", 59) + droite("0.00", 15) + "$\n" +
           droite("tps : ", 59) + droite("0.00", 15) + "$\n" + droite("tvq : ", 59) +
           droite("0.00", 15) + "$\n" + droite("total : ", 59) + droite("0.00", 15) + "$\n\n" +
           " Nb. d'article sur la facture :    0   Aujourd'hui, vous avez epargne     0.00$\n" +
           regle + droite("Merci d'avoir magasine chez Bonprix\n", 57) + regle + "\f\n" +
           entreLesDeux + droite("Sommaire des factures du ", 46) + "06-03-12\n" +
           droite("===================================", 56) + "\n\n" +
           droite("Nombre de factures :", 42) + droite("1", 14) + "\n" +
           droite("Moyenne d'article par client :", 42) + droite("0", 14) + "\n\n" +
           droite("Montant total des factures avant rabais :", 42) + droite("0.00", 12) + " $\n" +
           droite("Montant total des rabais :", 42) + droite("0.00", 12) + " $\n" +
           droite("Montant total des taxes :", 42) + droite("0.00", 12) + " $\n" +
           droite("Montant total avec rabais et taxes :", 42) + droite("0.00", 12) + " $\n\n" +
           droite("Clients membre :", 42) + droite("0.00", 12) + " %\n" +
           droite("Clients VIP :", 42) + droite("100.00", 12) + " %\n" +
           droite("Clients Non-membre :", 42) + droite("0.00", 12) + " %\n\n";
}

// What the reader says on reaching the end of a file after a whole record.
const std::string finDuFichier = "erreur 1 attendu entier\n"
                                 "erreur 1 attendu serie de charactere\n"
                                 "erreur 1 attendu serie de charactere\n"
                                 "erreur 1 attendu serie de charactere\n"
                                 "erreur 1 attendu entier\n";

// What the folder holds, by name.
std::vector<std::string> contenu() {
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(".")) {
        noms.push_back(e.path().filename().string());
    }
    std::sort(noms.begin(), noms.end());
    return noms;
}

// The report on the console, the reader's lines on messages: neither has the other's text.
TEST_F(ProduireRapport, RapportEtMessagesSurLeurFluxChacun) {
    ecrire("vente06-03-12.txt", venteUnClient + "1002 Marie");
    std::ostringstream messages;
    EXPECT_TRUE(produireRapport("06-03-12", console, messages));
    EXPECT_EQ(console.str(), rapportUnClient());
    EXPECT_EQ(messages.str(), "erreur 1 attendu serie de charactere\n"
                              "erreur 1 attendu serie de charactere\n"
                              "erreur 1 attendu entier\n");
    EXPECT_EQ(lire("Facture06-03-12.txt"), rapportUnClient());
}

// A temporary file left by a killed run is overwritten, then put in place: nothing else is left.
TEST_F(ProduireRapport, TemporaireDUnRapportTueRemplace) {
    ecrire("Facture06-03-12.txt", veille);
    ecrire("Facture06-03-12.txt.en-cours", std::string(100000, 'x'));
    ecrire("vente06-03-12.txt", venteUnClient);
    EXPECT_TRUE(produireRapport("06-03-12", console, console));
    EXPECT_EQ(lire("Facture06-03-12.txt"), rapportUnClient());
    EXPECT_EQ(contenu(), (std::vector<std::string>{"Facture06-03-12.txt", "vente06-03-12.txt"}));
}

// A folder in the invoice file's place: the report on the console, then the message; nothing is
// left behind.
TEST_F(ProduireRapport, DossierAuNomDeLaFactureGarde) {
    fs::create_directory("Facture06-03-12.txt");
    ecrire("vente06-03-12.txt", venteUnClient);
    EXPECT_FALSE(produireRapport("06-03-12", console, console));
    EXPECT_EQ(console.str(),
              rapportUnClient(finDuFichier) +
                  "le fichier \"Facture06-03-12.txt\" n'a pas pu etre ecrit\n");
    EXPECT_TRUE(fs::is_directory("Facture06-03-12.txt"));
    EXPECT_EQ(contenu(), (std::vector<std::string>{"Facture06-03-12.txt", "vente06-03-12.txt"}));
}

// A read-only invoice file is not replaced, though the folder would let a rename replace it.
TEST_F(ProduireRapport, FactureEnLectureSeuleGardee) {
    ecrire("Facture06-03-12.txt", veille);
    fs::permissions("Facture06-03-12.txt", fs::perms::owner_read | fs::perms::group_read);
    // Root writes a read-only file, and so does Wine run by root.
    if (std::ofstream("Facture06-03-12.txt", std::ios::app)) {
        GTEST_SKIP() << "this process writes read-only files";
    }
    ecrire("vente06-03-12.txt", venteUnClient);
    EXPECT_FALSE(produireRapport("06-03-12", console, console));
    EXPECT_EQ(console.str(),
              rapportUnClient(finDuFichier) +
                  "le fichier \"Facture06-03-12.txt\" n'a pas pu etre ecrit\n");
    EXPECT_EQ(lire("Facture06-03-12.txt"), veille);
    EXPECT_EQ(contenu(), (std::vector<std::string>{"Facture06-03-12.txt", "vente06-03-12.txt"}));
}

#ifndef _WIN32
// The new invoice file keeps the old one's permissions: an invoice file kept from other users
// stays so.
TEST_F(ProduireRapport, DroitsDeLaFactureGardes) {
    ecrire("Facture06-03-12.txt", veille);
    const auto droits = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions("Facture06-03-12.txt", droits);
    ecrire("vente06-03-12.txt", venteUnClient);
    EXPECT_TRUE(produireRapport("06-03-12", console, console));
    EXPECT_EQ(lire("Facture06-03-12.txt"), rapportUnClient());
    EXPECT_EQ(fs::status("Facture06-03-12.txt").permissions(), droits);
}

// An invoice file that is a link stays a link: the file it leads to gets the report.
TEST_F(ProduireRapport, LienVersLaFactureGarde) {
    fs::create_directory("archives");
    ecrire("archives/Facture06-03-12.txt", veille);
    fs::create_symlink("archives/Facture06-03-12.txt", "Facture06-03-12.txt");
    ecrire("vente06-03-12.txt", venteUnClient);
    EXPECT_TRUE(produireRapport("06-03-12", console, console));
    EXPECT_TRUE(fs::is_symlink("Facture06-03-12.txt"));
    EXPECT_EQ(lire("archives/Facture06-03-12.txt"), rapportUnClient());
    EXPECT_EQ(contenu(), (std::vector<std::string>{"Facture06-03-12.txt", "archives",
                                                   "vente06-03-12.txt"}));
}
#endif

} // namespace
