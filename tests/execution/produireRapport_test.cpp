// The report of one date, called as an unattended run calls it: the report goes to the console
// stream it is given, the file messages to the messages stream, and an invoice file already made
// survives a date whose sales file is missing, and an invoice file that cannot be replaced.

#include "outils/factureAttendue.h"
#include "outils/fichierTemporaire.h"
#include "outils/messagesLecture.h"
#include "outils/sommaireAttendu.h"
#include "produireRapport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs in a folder of its own (the files are named relative to the current folder), with
// std::cout captured: the report must not write to it. The invoice file is read back in text
// mode, as it is written: on Windows its line ends are CRLF on disk.
class ProduireRapport : public ::testing::Test {
protected:
    void SetUp() override { ancienEcran = std::cout.rdbuf(&ecranStandard); }
    void TearDown() override { std::cout.rdbuf(ancienEcran); }


    const dossierTemporaire dossier;
    const dossierCourant ici{dossier.nom()};
    std::stringbuf ecranStandard;
    std::ostringstream console;

private:
    std::streambuf* ancienEcran = nullptr;
};

const std::string veille = "Facture de la veille\n";

TEST_F(ProduireRapport, VenteAbsenteFactureExistanteGardee) {
    ecrireFichier("Facture06-03-12.txt", veille);
    produireRapport("06-03-12", console, console);
    EXPECT_EQ(console.str(), "le fichier \"vente06-03-12.txt\" est absent\n");
    EXPECT_EQ(lire("Facture06-03-12.txt", std::ios::in), veille);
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
    ecrireFichier("Facture06-03-12.txt", veille);
    ecrireFichier("vente06-03-12.txt", "Ventes du magasin pour le 06-03-12\n");
    produireRapport("06-03-12", console, console);
    const std::string jourSansVente = aucuneVenteAttendue("06-03-12") + "\n";
    EXPECT_EQ(lire("Facture06-03-12.txt", std::ios::in), jourSansVente);
    EXPECT_EQ(console.str(), finDeFichier + jourSansVente);
    EXPECT_EQ(ecranStandard.str(), "");
}

const std::string venteUnClient = "Ventes du magasin pour le 06-03-12\n"
                                  "1001 Jean Tremblay vip 0\n";

// The one invoice of venteUnClient and the summary; the reader's lines at the end of the file
// come between them on the console.
std::string rapportUnClient(const std::string& entreLesDeux = "") {
    return factureAttendue({1, "06-03-12", "1001", "Jean", "Tremblay", "", "0.00", "0.00", "0.00",
                            "0.00", "0", "0.00"}) +
           "\n" + entreLesDeux +
           sommaireAttendu("06-03-12", {"1", "0", "0.00", "0.00", "0.00", "0.00", "0.00", "100.00",
                                        "0.00"}) +
           "\n";
}

// The report on the console, the reader's lines on messages: neither has the other's text.
TEST_F(ProduireRapport, RapportEtMessagesSurLeurFluxChacun) {
    ecrireFichier("vente06-03-12.txt", venteUnClient + "1002 Marie");
    std::ostringstream messages;
    EXPECT_TRUE(produireRapport("06-03-12", console, messages));
    EXPECT_EQ(console.str(), rapportUnClient());
    EXPECT_EQ(messages.str(), erreurMot + erreurMot + erreurEntier);
    EXPECT_EQ(lire("Facture06-03-12.txt", std::ios::in), rapportUnClient());
}

// A temporary file left by a killed run is overwritten, then put in place: nothing else is left.
TEST_F(ProduireRapport, TemporaireDUnRapportTueRemplace) {
    ecrireFichier("Facture06-03-12.txt", veille);
    ecrireFichier("Facture06-03-12.txt.en-cours", std::string(100000, 'x'));
    ecrireFichier("vente06-03-12.txt", venteUnClient);
    EXPECT_TRUE(produireRapport("06-03-12", console, console));
    EXPECT_EQ(lire("Facture06-03-12.txt", std::ios::in), rapportUnClient());
    EXPECT_EQ(dossier.contenu(), (std::vector<std::string>{"Facture06-03-12.txt", "vente06-03-12.txt"}));
}

// An invoice file that cannot be replaced: the report on the console, then the message; the
// invoice file's place is left as it was, and nothing beside it.
struct FactureIrremplacable {
    const char* nom;
    // Makes the invoice file's place; false when this process could write there all the same.
    bool (*preparer)();
    // Checks that the place is as it was.
    void (*verifier)();
};

const FactureIrremplacable irremplacables[] = {
    {"Dossier", [] { return fs::create_directory("Facture06-03-12.txt"); },
     [] { EXPECT_TRUE(fs::is_directory("Facture06-03-12.txt")); }},
    // Not replaced, though the folder would let a rename replace it. Root writes a read-only
    // file, and so does Wine run by root.
    {"LectureSeule",
     [] {
         ecrireFichier("Facture06-03-12.txt", veille);
         fs::permissions("Facture06-03-12.txt", fs::perms::owner_read | fs::perms::group_read);
         return !std::ofstream("Facture06-03-12.txt", std::ios::app);
     },
     [] { EXPECT_EQ(lire("Facture06-03-12.txt", std::ios::in), veille); }},
};

class FactureGardee : public ProduireRapport,
                      public ::testing::WithParamInterface<FactureIrremplacable> {};

TEST_P(FactureGardee, RapportALaConsolePuisLeMessage) {
    if (!GetParam().preparer()) {
        GTEST_SKIP() << "this process writes there all the same";
    }
    ecrireFichier("vente06-03-12.txt", venteUnClient);
    EXPECT_FALSE(produireRapport("06-03-12", console, console));
    EXPECT_EQ(console.str(),
              rapportUnClient(finDeFichier) +
                  "le fichier \"Facture06-03-12.txt\" n'a pas pu etre ecrit\n");
    GetParam().verifier();
    EXPECT_EQ(dossier.contenu(),
              (std::vector<std::string>{"Facture06-03-12.txt", "vente06-03-12.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Places, FactureGardee, ::testing::ValuesIn(irremplacables),
                         [](const auto& info) { return std::string(info.param.nom); });

#ifndef _WIN32
// The new invoice file keeps the old one's permissions: an invoice file kept from other users
// stays so.
TEST_F(ProduireRapport, DroitsDeLaFactureGardes) {
    ecrireFichier("Facture06-03-12.txt", veille);
    const auto droits = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions("Facture06-03-12.txt", droits);
    ecrireFichier("vente06-03-12.txt", venteUnClient);
    EXPECT_TRUE(produireRapport("06-03-12", console, console));
    EXPECT_EQ(lire("Facture06-03-12.txt", std::ios::in), rapportUnClient());
    EXPECT_EQ(fs::status("Facture06-03-12.txt").permissions(), droits);
}

// An invoice file that is a link stays a link: the file it leads to gets the report.
TEST_F(ProduireRapport, LienVersLaFactureGarde) {
    fs::create_directory("archives");
    ecrireFichier("archives/Facture06-03-12.txt", veille);
    fs::create_symlink("archives/Facture06-03-12.txt", "Facture06-03-12.txt");
    ecrireFichier("vente06-03-12.txt", venteUnClient);
    EXPECT_TRUE(produireRapport("06-03-12", console, console));
    EXPECT_TRUE(fs::is_symlink("Facture06-03-12.txt"));
    EXPECT_EQ(lire("archives/Facture06-03-12.txt", std::ios::in), rapportUnClient());
    EXPECT_EQ(dossier.contenu(), (std::vector<std::string>{"Facture06-03-12.txt", "archives",
                                                   "vente06-03-12.txt"}));
}
#endif

} // namespace
