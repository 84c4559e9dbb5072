// Expected summaries are written out from the summary layout: blancs(n) stands for n spaces, so
// that every count can be checked against the ruler; whole summaries come from
// outils/sommaireAttendu.h, itself checked against the ruler here.

#include "facturation/facture.h"
#include "outils/imprime.h"
#include "outils/sommaireAttendu.h"
#include "outils/ventes.h"
#include "sommaire/sommaire.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <ios>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::uint32_t bits(float valeur) { return std::bit_cast<std::uint32_t>(valeur); }

TEST(Sommaire, NoInvoiceGivesTheNoSalesLine) {
    sommaire s("06-03-12");
    s.finaliser();
    EXPECT_EQ(s.nbFactures, 0);
    EXPECT_EQ(s.moyenneArticles, 0.0f);
    EXPECT_EQ(s.montantTotal, 0.0f);
    EXPECT_EQ(s.pctMembre, 0.0f);
    EXPECT_EQ(s.pctVip, 0.0f);
    EXPECT_EQ(s.pctNonMembre, 0.0f);
    EXPECT_EQ(imprimer(s), aucuneVenteAttendue("06-03-12"));
}

// 5 + 8.925 of taxes on 100 after 10 of discount.
const chiffresSommaire unMembre{"1", "5", "110.00", "10.00", "13.93", "113.93", "100.00", "0.00",
                                "0.00"};

TEST(Sommaire, OneMemberInvoice) {
    sommaire s("06-03-12");
    s.ajouter(factureChiffree({"membre", 5, 0.0f, 10.0f, 5.0f, 8.925f, 113.925f}));
    s.finaliser();
    EXPECT_EQ(imprimer(s), sommaireAttendu("06-03-12", unMembre));
}

// The expected summary against the ruler: the layout's columns said a second way, so that a
// mistake in the helper that every summary test uses shows here.
TEST(SommaireAttendu, RowsAtTheirColumns) {
    std::vector<std::string> rangees;
    for (const std::string& ligne : lignes(sommaireAttendu("06-03-12", unMembre))) {
        if (!ligne.empty()) {
            rangees.push_back(ligne);
        }
    }
    ASSERT_EQ(rangees.size(), 11u);
    const std::size_t blancsEnTete[] = {21, 21, 22, 12, 1, 16, 17, 6, 26, 29, 22};
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(rangees[i].find_first_not_of(' '), blancsEnTete[i]) << "rangee " << i + 1;
    }
    // The title ends in column 46, the rule fills 22 to 56; the labels end in column 42, the
    // integers in 56, the amounts in 54 with their sign in 56.
    EXPECT_EQ(rangees[0].substr(21, 25), "Sommaire des factures du ");
    EXPECT_EQ(rangees[0].substr(46), "06-03-12");
    EXPECT_EQ(rangees[1], blancs(21) + std::string(35, '='));
    for (std::size_t i = 2; i < 11; ++i) {
        EXPECT_EQ(rangees[i][41], ':') << "rangee " << i + 1;
    }
    EXPECT_EQ(rangees[2].size(), 56u);
    EXPECT_EQ(rangees[2].substr(55), "1");
    EXPECT_EQ(rangees[3].size(), 56u);
    EXPECT_EQ(rangees[3].substr(55), "5");
    for (std::size_t i = 4; i < 11; ++i) {
        EXPECT_EQ(rangees[i].size(), 56u) << "rangee " << i + 1;
        EXPECT_EQ(rangees[i].substr(50, 4).find('.'), 1u) << "rangee " << i + 1;
        EXPECT_EQ(rangees[i][54], ' ') << "rangee " << i + 1;
    }
}

// Percentages of the invoices by the customer's status; only "membre" and "vip", in that case,
// are categories of their own.
TEST(Sommaire, CategoryPercentages) {
    const struct {
        std::vector<std::string> statuts;
        const char* membre;
        const char* vip;
        const char* nonMembre;
    } cas[] = {
        {{"membre", "vip", "client"}, "33.33", "33.33", "33.33"},
        {{"VIP", "Membre", "vip"}, "0.00", "33.33", "66.67"},
        {{"membre", "membre", "membre", "vip"}, "75.00", "25.00", "0.00"},
        {{"vips", "membres", "-"}, "0.00", "0.00", "100.00"},
    };
    for (const auto& c : cas) {
        sommaire s("06-03-12");
        for (const std::string& statut : c.statuts) {
            s.ajouter(factureChiffree({statut.c_str()}));
        }
        s.finaliser();
        const std::vector<std::string> l = lignes(imprimer(s));
        ASSERT_EQ(l.size(), 14u);
        const auto champ = [](const std::string& texte) {
            return blancs(12 - texte.size()) + texte;
        };
        EXPECT_EQ(l[3], blancs(22) + "Nombre de factures :" + blancs(13) +
                            std::to_string(c.statuts.size()));
        EXPECT_EQ(l[11], blancs(26) + "Clients membre :" + champ(c.membre) + " %");
        EXPECT_EQ(l[12], blancs(29) + "Clients VIP :" + champ(c.vip) + " %");
        EXPECT_EQ(l[13], blancs(22) + "Clients Non-membre :" + champ(c.nonMembre) + " %");
    }
}

// 1 / 3 * 100 in double, rounded once: a float quotient would give 0x42055556.
TEST(Sommaire, PercentageIsRoundedToFloatOnlyOnce) {
    sommaire s("06-03-12");
    s.ajouter(factureChiffree({"membre"}));
    s.ajouter(factureChiffree({"vip"}));
    s.ajouter(factureChiffree({"client"}));
    s.finaliser();
    EXPECT_EQ(bits(s.pctMembre), 0x42055555u);
}

TEST(Sommaire, ThousandMillionPushesTheSign) {
    sommaire s("06-03-12");
    s.ajouter(factureChiffree({"client", 1, 0.0f, 0.0f, 0.0f, 0.0f, 1000000000.0f}));
    s.finaliser();
    const std::vector<std::string> l = lignes(imprimer(s));
    ASSERT_EQ(l.size(), 14u);
    EXPECT_EQ(l[6],
              blancs(1) + "Montant total des factures avant rabais :" + "1000000000.00" + " $");
    EXPECT_EQ(l[9], blancs(6) + "Montant total avec rabais et taxes :" + "1000000000.00" + " $");
    EXPECT_EQ(l[9].size(), 57u);
}

TEST(Sommaire, DateWrittenWholeAfterTheTitle) {
    const struct {
        const char* date;
        std::size_t longueur;
    } cas[] = {{"06-03-12", 54}, {"06-03-2012", 56}, {"06-mars-2012", 58}};
    for (const auto& c : cas) {
        sommaire s(c.date);
        s.ajouter(factureChiffree({"client"}));
        s.finaliser();
        const std::vector<std::string> l = lignes(imprimer(s));
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l[0], blancs(21) + "Sommaire des factures du " + c.date);
        EXPECT_EQ(l[0].size(), c.longueur);
    }
}

// Sums and differences evaluated in double and rounded once per stored field; a float
// intermediate gives the neighbouring value in each case.
TEST(Sommaire, AmountsAreRoundedToFloatOnlyOncePerField) {
    sommaire s("06-03-12");
    s.ajouter(factureChiffree({"client", 1, 0.0f, 0.1f, 0.01f, 0.02f, 0.13f}));
    sommaire t("06-03-12");
    t.ajouter(factureChiffree({"client", 1, 0.0f, 0.1f, 0.01f, 0.02f, 0.13f}));
    t.ajouter(factureChiffree({"client", 1, 0.0f, 0.0f, 0.01f, 0.06f, 0.0f}));
    s.finaliser();
    t.finaliser();
    // (0.13 + 0.10) - 0.03: 0x3e4ccccc with a float sum.
    EXPECT_EQ(bits(s.montantAvantRabais), 0x3e4ccccdu);
    // 0.03 + (0.01 + 0.06): 0x3dcccccd with a float sum of the two taxes.
    EXPECT_EQ(bits(t.totalTaxes), 0x3dccccccu);
}

TEST(Sommaire, AmountsAddUpAndFinaliserKeepsTheSums) {
    sommaire s("06-03-12");
    s.ajouter(factureChiffree({"vip", 2, 0.0f, 5.0f, 2.0f, 3.0f, 40.0f}));
    s.ajouter(factureChiffree({"membre", 5, 0.0f, 1.0f, 4.0f, 6.0f, 60.0f}));
    EXPECT_EQ(s.nbFactures, 2);
    EXPECT_EQ(s.moyenneArticles, 7.0f);
    EXPECT_EQ(s.montantTotal, 100.0f);
    EXPECT_EQ(s.totalRabais, 6.0f);
    EXPECT_EQ(s.totalTaxes, 15.0f);
    EXPECT_EQ(s.pctVip, 1.0f);
    EXPECT_EQ(s.pctMembre, 1.0f);
    EXPECT_EQ(s.pctNonMembre, 0.0f);
    s.finaliser();
    EXPECT_EQ(s.nbFactures, 2);
    EXPECT_EQ(s.moyenneArticles, 3.5f);
    EXPECT_EQ(s.montantAvantRabais, 91.0f);
    EXPECT_EQ(s.montantTotal, 100.0f);
    EXPECT_EQ(s.totalRabais, 6.0f);
    EXPECT_EQ(s.totalTaxes, 15.0f);
    EXPECT_EQ(s.pctVip, 50.0f);
    EXPECT_EQ(s.pctMembre, 50.0f);
    EXPECT_EQ(s.pctNonMembre, 0.0f);
    EXPECT_EQ(s.date, "06-03-12");
}

// The average units per invoice is shown truncated toward zero, from a 64-bit truncation that
// stops at the ends of its range, NaN giving 0: no value makes the conversion overflow. How
// finaliser works the average out is AmountsAddUpAndFinaliserKeepsTheSums's.
TEST(Sommaire, AverageIsTruncatedAndConvertedSafely) {
    constexpr float infini = std::numeric_limits<float>::infinity();
    const struct {
        float moyenne;
        const char* texte;
    } cas[] = {
        {3.5f, "3"},
        {2.5f, "2"},
        {-3.5f, "-3"},
        {0.5f, "0"},
        {1e18f, "999999984306749440"},
        {-1e18f, "-999999984306749440"},
        {9.3e18f, "9223372036854775807"},
        {1e30f, "9223372036854775807"},
        {infini, "9223372036854775807"},
        {-1e30f, "-9223372036854775808"},
        {-infini, "-9223372036854775808"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
    };
    for (const auto& c : cas) {
        sommaire s("06-03-12");
        s.ajouter(factureChiffree({"client"}));
        s.finaliser();
        s.moyenneArticles = c.moyenne;
        const std::vector<std::string> l = lignes(imprimer(s));
        ASSERT_EQ(l.size(), 14u);
        EXPECT_EQ(l[4], blancs(12) + "Moyenne d'article par client :" + aDroite(c.texte, 14))
            << c.moyenne;
    }
}

// Amounts beyond float (an article at the type limits) reach the summary as infinities and NaN
// (inf - inf in the article's total, spread to the invoice's amounts and taxes).
TEST(Sommaire, InfiniteAndUndefinedAmountsArePrinted) {
    const facture f = lireFacture("1 Jean Tremblay vip 1\n"
                                  "1 Lingot 2147483647 3.40282347e+38 s\n");
    sommaire s("06-03-12");
    s.ajouter(f);
    s.finaliser();
    const std::string nan = blancs(12 - nanImprime.size()) + nanImprime;
    const std::vector<std::string> l = lignes(imprimer(s));
    ASSERT_EQ(l.size(), 14u);
    // 2147483647 units are held in a float: 2^31.
    EXPECT_EQ(l[4], blancs(12) + "Moyenne d'article par client :" + "    2147483648");
    EXPECT_EQ(l[6], blancs(1) + "Montant total des factures avant rabais :" + nan + " $");
    EXPECT_EQ(l[7], blancs(16) + "Montant total des rabais :" + "         inf" + " $");
    EXPECT_EQ(l[8], blancs(17) + "Montant total des taxes :" + nan + " $");
    EXPECT_EQ(l[9], blancs(6) + "Montant total avec rabais et taxes :" + nan + " $");
    EXPECT_EQ(l[12], blancs(29) + "Clients VIP :" + "      100.00" + " %");
}

// ---------------------------------------------------------------- stream state

sommaire sommaireDeDeuxFactures() {
    sommaire s("06-03-12");
    s.ajouter(factureChiffree({"vip", 2, 0.0f, 5.0f, 2.0f, 3.0f, 40.0f}));
    s.ajouter(factureChiffree({"membre", 5, 0.0f, 1.0f, 4.0f, 6.0f, 60.0f}));
    s.finaliser();
    return s;
}

void deformer(std::ostream& os) {
    os << std::scientific << std::setprecision(9) << std::left << std::setw(50);
}

// 40 + 60 with 6 of discounts and 15 of taxes: 91 before discounts; 7 units over two invoices
// shown as 3.
const std::string sommaireDeDeuxFacturesImprime = sommaireAttendu(
    "06-03-12", {"2", "3", "91.00", "6.00", "15.00", "100.00", "50.00", "50.00", "0.00"});

TEST(SommaireFlux, PrintedTwiceOnOneStreamGivesTwoCopies) {
    const sommaire s = sommaireDeDeuxFactures();
    std::ostringstream sortie;
    sortie << s << s;
    EXPECT_EQ(sortie.str(), sommaireDeDeuxFacturesImprime + sommaireDeDeuxFacturesImprime);
}

TEST(SommaireFlux, EarlierSettingsDoNotChangeTheText) {
    sommaire vide("06-03-12");
    vide.finaliser();
    const struct {
        sommaire s;
        std::string texte;
    } cas[] = {{sommaireDeDeuxFactures(), sommaireDeDeuxFacturesImprime},
               {vide, aucuneVenteAttendue("06-03-12")}};
    for (const auto& c : cas) {
        std::ostringstream sortie;
        deformer(sortie);
        sortie << c.s;
        EXPECT_EQ(sortie.str(), c.texte);
    }
}

TEST(SommaireFlux, LeavesFixedTwoDecimalsRightJustified) {
    std::ostringstream sortie;
    deformer(sortie);
    sortie << sommaireDeDeuxFactures();
    EXPECT_EQ(sortie.precision(), 2);
    EXPECT_EQ(sortie.flags() & std::ios::floatfield, std::ios::fixed);
    EXPECT_EQ(sortie.flags() & std::ios::adjustfield, std::ios::right);
    EXPECT_EQ(sortie.width(), 0);
}

TEST(SommaireFlux, NoSalesLineChangesNoSetting) {
    sommaire vide("06-03-12");
    vide.finaliser();
    std::ostringstream sortie;
    sortie << std::scientific << std::setprecision(9) << std::left;
    const std::ios::fmtflags avant = sortie.flags();
    sortie << vide;
    EXPECT_EQ(sortie.flags(), avant);
    EXPECT_EQ(sortie.precision(), 9);
}

} // namespace
