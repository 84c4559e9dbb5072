// The period's table as text and as CSV, and the figures of a sales file read as a report reads
// it. The layout of whole tables is pinned by the golden cases (tests/cas/sommaire-*); here, what
// they do not reach.

#include "fichiersDuJour.h"
#include "outils/fichierTemporaire.h"
#include "outils/imprime.h"
#include "sommaire/periode.h"
#include "sommaire/releve.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

chiffres compte(std::int64_t membres, std::int64_t vip, std::int64_t nonMembres) {
    chiffres c;
    c.nbFactures = membres + vip + nonMembres;
    c.membres = membres;
    c.vip = vip;
    c.nonMembres = nonMembres;
    return c;
}

// The three share lines at the end of the text table.
std::vector<std::string> parts(const periode& p) {
    const std::vector<std::string> toutes = lignes(imprimer(p));
    return {toutes.end() - 3, toutes.end()};
}

// Shares to the hundredth of a percent, the half rounded up: 1/8 is 12.50, 1/800 is 0.125 and
// shows 0.13, 2/3 shows 66.67.
TEST(Periode, PartsDesCategories) {
    periode p;
    p.ajouter({"01-03-12", compte(1, 2, 5), false});
    p.ajouter({"02-03-12", compte(0, 0, 792), false});
    EXPECT_EQ(parts(p), (std::vector<std::string>{
                            blancs(26) + "Clients membre :" + blancs(8) + "0.13 %",
                            blancs(29) + "Clients VIP :" + blancs(8) + "0.25 %",
                            blancs(22) + "Clients Non-membre :" + blancs(7) + "99.63 %"}));
    periode tiers;
    tiers.ajouter({"01-03-12", compte(2, 1, 0), false});
    EXPECT_EQ(parts(tiers)[0], blancs(26) + "Clients membre :" + blancs(7) + "66.67 %");
}

TEST(Periode, AucuneVente) {
    periode p;
    p.ajouter({"01-03-12", {}, false});
    const std::vector<std::string> texte = lignes(imprimer(p));
    EXPECT_EQ(texte.back(), "aucune vente pour la periode");
    EXPECT_EQ(texte[4], "  01-03-12        0        0         0.00      0.00     0.00     0.00"
                        "      0.00");
}

// A date longer than the store's 8 characters widens its column: the figures stay under their
// titles, and the table grows past 79 columns by as much.
TEST(Periode, DateLongue) {
    periode p;
    p.ajouter({"2012-03-06", compte(1, 0, 0), false});
    const std::vector<std::string> texte = lignes(imprimer(p));
    ASSERT_GE(texte.size(), 7u);
    EXPECT_EQ(texte[2], "  Date" + blancs(6) + " Factures Articles Avant rabais" + blancs(4) +
                            "Rabais" + blancs(6) + "TPS" + blancs(6) + "TVQ" + blancs(5) + "Total");
    EXPECT_EQ(texte[3], std::string(81, '-'));
    EXPECT_EQ(texte[4], "  2012-03-06" + blancs(8) + "1" + blancs(8) + "0" + blancs(9) + "0.00" +
                            blancs(6) + "0.00" + blancs(5) + "0.00" + blancs(5) + "0.00" +
                            blancs(6) + "0.00");
    EXPECT_EQ(texte[6].substr(0, 12), "  Periode   ");
}

// The title runs from the earliest day to the latest when every date has the store's form, the
// rows staying in their order; otherwise from the first row to the last.
TEST(Periode, TitreDuPremierAuDernierJour) {
    const auto titre = [](const std::vector<std::string>& dates) {
        periode p;
        for (const std::string& d : dates) {
            p.ajouter({d, compte(1, 0, 0), false});
        }
        return lignes(imprimer(p))[0];
    };
    EXPECT_EQ(titre({"01-04-12", "30-03-12", "15-12-11"}),
              "Sommaire de la periode du 15-12-11 au 01-04-12");
    EXPECT_EQ(titre({"01-04-12", "30-03-12", "lundi"}),
              "Sommaire de la periode du 01-04-12 au lundi");
    EXPECT_EQ(jourAuCalendrier("06-03-12"), 120306);
    for (const char* autre : {"6-03-12", "06-03-2012", "06/03/12", "0a-03-12", "06-03-1x"}) {
        EXPECT_FALSE(jourAuCalendrier(autre).has_value()) << autre;
    }
}

// A day whose amounts could not be summed marks its row and the period's, as a missing file does.
TEST(Periode, HorsLimitesMarque) {
    periode p;
    chiffres trop;
    trop.horsLimites = true;
    p.ajouter({"01-03-12", {}, false});
    p.ajouter({"02-03-12", trop, true});
    EXPECT_TRUE(p.probleme());
    const std::vector<std::string> texte = lignes(imprimer(p));
    EXPECT_EQ(texte[4].substr(0, 2), "  ");
    EXPECT_EQ(texte[5].substr(0, 2), "* ");
    EXPECT_EQ(texte[7].substr(0, 10), "* Periode ");
}

// A date as the operator wrote it: a comma or a quote in it is quoted as RFC 4180 says, so that
// the spreadsheet keeps its columns.
TEST(Periode, CsvChampsCites) {
    periode p;
    chiffres c = compte(1, 0, 0);
    c.avantRabais = -5;
    c.total = 123456789;
    p.ajouter({"6,3\"12", c, false});
    std::ostringstream csv;
    ecrireCsv(csv, p);
    EXPECT_EQ(csv.str(), "Date,Factures,Articles,Avant rabais,Rabais,TPS,TVQ,Total,Clients membre,"
                         "Clients VIP,Clients Non-membre,Probleme\r\n"
                         "\"6,3\"\"12\",1,0,-0.05,0.00,0.00,0.00,1234567.89,1,0,0,non\r\n"
                         "Periode,1,0,-0.05,0.00,0.00,0.00,1234567.89,1,0,0,non\r\n");
}

// A width left pending on the stream does not move the table.
TEST(Periode, LargeurEnAttenteIgnoree) {
    periode p;
    p.ajouter({"01-03-12", {}, false});
    std::ostringstream texte;
    texte.width(30);
    texte << p;
    EXPECT_EQ(texte.str().substr(0, 23), "Sommaire de la periode ");
    std::ostringstream csv;
    csv.width(30);
    ecrireCsv(csv, p);
    EXPECT_EQ(csv.str().substr(0, 5), "Date,");
}

// The invoices that the report prints and no more: a damaged line ends the reading, the invoice
// being read is kept with its zeros, the header alone gives none, and the reader says nothing.
TEST(Releve, CommeLeRapport) {
    fichierTemporaire endommage("Ventes du magasin pour le 06-03-12\n"
                                "1021 Jean Tremblay vip 2\n"
                                "  4410 chandail 2 24.99 s\n"
                                "  4532 pantalon un 39.95 n\n"
                                "1045 Marie Gagnon membre 1\n"
                                "  7015 bougie 4 3.25 s\n");
    testing::internal::CaptureStdout();
    const chiffres jour = relever(endommage.nom());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(jour.nbFactures, 1);
    EXPECT_EQ(jour.nbArticles, 2);
    // As the invoice prints them: 49.98 less 25 %, sous-total 37.49 and 12.49 saved, tps 1.87,
    // tvq 3.35, total 42.70.
    EXPECT_EQ(jour.avantRabais, 3749 + 1249);
    EXPECT_EQ(jour.rabais, 1249);
    EXPECT_EQ(jour.tps, 187);
    EXPECT_EQ(jour.tvq, 335);
    EXPECT_EQ(jour.total, 4270);
    EXPECT_EQ(jour.vip, 1);

    fichierTemporaire enTeteSeule("Ventes du magasin pour le 06-03-12\n");
    EXPECT_EQ(relever(enTeteSeule.nom()).nbFactures, 0);
    EXPECT_EQ(relever(enTeteSeule.nom() + ".absent").nbFactures, 0);
}

} // namespace
