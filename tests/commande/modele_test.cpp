// Date patterns: the matcher on its own, then the sales files of a folder that a pattern stands
// for.

#include "commande/modele.h"
#include "outils/fichierTemporaire.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>


namespace fs = std::filesystem;

namespace {

struct Cas {
    const char* modele;
    const char* texte;
    bool correspond;
};

const Cas cas[] = {
    {"*-03-12", "06-03-12", true},
    {"*-03-12", "06-04-12", false},
    {"*-03-12", "-03-12", true},     // * may take nothing
    {"*-03-12", "06-03-123", false}, // the whole text must match
    {"?6-03-12", "06-03-12", true},
    {"?6-03-12", "6-03-12", false}, // ? takes exactly one character
    {"06-03-??", "06-03-1", false},
    {"06-03-12", "06-03-12", true},
    {"*", "", true},
    {"?", "", false},
    {"**", "x", true},
    {"a*b*c", "axxbyyc", true},
    {"a*b", "abx", false},
    // A star that took too little takes more: both need a step back.
    {"*ab", "aaab", true},
    {"*a*b", "xaxbxb", true},
    {"*ab*ab", "abxabab", true},
    {"*?", "", false},
    {"Mars*", "mars12", false}, // case counts, on every system
    {"*.*", "0603", false},
};

class Correspondance : public ::testing::TestWithParam<Cas> {};

TEST_P(Correspondance, Resultat) {
    const Cas& c = GetParam();
    EXPECT_EQ(correspond(c.modele, c.texte), c.correspond) << c.modele << " / " << c.texte;
}

INSTANTIATE_TEST_SUITE_P(Modele, Correspondance, ::testing::ValuesIn(cas));

TEST(Modele, EstModele) {
    EXPECT_TRUE(estModele("*-03-12"));
    EXPECT_TRUE(estModele("0?-03-12"));
    EXPECT_FALSE(estModele("06-03-12"));
    EXPECT_FALSE(estModele("[0-9]-03-12"));
}

// A folder of its own with sales files and what looks like them.
class DossierDeVentes : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* nom : {"vente07-03-12.txt", "vente06-03-12.txt", "vente01-04-12.txt",
                                "vente.txt", "Vente08-03-12.txt", "vente10-03-12.txt.bak",
                                "Facture11-03-12.txt", "vente12-03-12.TXT"}) {
            std::ofstream(dossier / nom) << "Ventes du magasin pour le 06-03-12\n";
        }
        fs::create_directory(dossier / "vente09-03-12.txt");
    }

    const dossierTemporaire leDossier;
    const fs::path& dossier = leDossier.nom();
};

// The store's dates in the calendar's order (April after March, 2011 before 2012); any other
// date among them keeps every one in the order of the names.
TEST_F(DossierDeVentes, LesDatesDesFichiersDeVentesDansLOrdreDuCalendrier) {
    EXPECT_EQ(datesCorrespondantes("*-03-12", dossier),
              (std::vector<std::string>{"06-03-12", "07-03-12"}));
    EXPECT_EQ(datesCorrespondantes("*", dossier),
              (std::vector<std::string>{"06-03-12", "07-03-12", "01-04-12"}));
    EXPECT_EQ(datesCorrespondantes("0?-0?-12", dossier),
              (std::vector<std::string>{"06-03-12", "07-03-12", "01-04-12"}));
    EXPECT_TRUE(datesCorrespondantes("*-02-12", dossier).empty());
    std::ofstream(dossier / "vente31-12-11.txt") << "Ventes du magasin pour le 31-12-11\n";
    EXPECT_EQ(datesCorrespondantes("*", dossier),
              (std::vector<std::string>{"31-12-11", "06-03-12", "07-03-12", "01-04-12"}));
    std::ofstream(dossier / "vente2012-03-05.txt") << "Ventes du magasin pour le 2012-03-05\n";
    EXPECT_EQ(
        datesCorrespondantes("*", dossier),
        (std::vector<std::string>{"01-04-12", "06-03-12", "07-03-12", "2012-03-05", "31-12-11"}));
}

// A date named again is dropped where it comes again, with one warning however many times it
// comes; the others keep their order.
TEST(DatesDemandees, UneDateNommeePlusieursFoisPriseUneFois) {
    std::ostringstream avertissements;
    const std::vector<dateDemandee> dates = datesDemandees(
        {"07-03-12", "06-03-12", "07-03-12", "08-03-12", "07-03-12", "06-03-12"}, avertissements);
    std::vector<std::string> prises;
    for (const dateDemandee& d : dates) {
        prises.push_back(d.date);
        EXPECT_FALSE(d.modeleSansFichier);
    }
    EXPECT_EQ(prises, (std::vector<std::string>{"07-03-12", "06-03-12", "08-03-12"}));
    EXPECT_EQ(avertissements.str(),
              "07-03-12: attention: date nommee plusieurs fois, prise une fois\n"
              "06-03-12: attention: date nommee plusieurs fois, prise une fois\n");
}

TEST_F(DossierDeVentes, DossierAbsent) {
    EXPECT_TRUE(datesCorrespondantes("*", dossier / "absent").empty());
}

// A file name pattern: only its last part is matched, against every file of its folder (not the
// folders), and the folder stays as written.
TEST_F(DossierDeVentes, LesFichiersDUnModeleDeNomDeFichier) {
    const std::string d = (dossier / "").string();
    EXPECT_EQ(fichiersCorrespondants(d + "vente*-03-12.txt"),
              (std::vector<std::string>{d + "vente06-03-12.txt", d + "vente07-03-12.txt"}));
    EXPECT_EQ(fichiersCorrespondants(d + "*"),
              (std::vector<std::string>{d + "Facture11-03-12.txt", d + "Vente08-03-12.txt",
                                        d + "vente.txt", d + "vente01-04-12.txt",
                                        d + "vente06-03-12.txt", d + "vente07-03-12.txt",
                                        d + "vente10-03-12.txt.bak", d + "vente12-03-12.TXT"}));
    EXPECT_TRUE(fichiersCorrespondants(d + "*.pdf").empty());
    EXPECT_TRUE(fichiersCorrespondants(d + "absent/*").empty());
}

} // namespace
