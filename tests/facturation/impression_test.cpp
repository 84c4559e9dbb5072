// Expected printouts are written out from the invoice layout, one column range at a time:
// blancs(n) stands for n spaces so that every count can be checked against the ruler.

#include "facturation/article.h"
#include "facturation/facture.h"
#include "facturation/impression.h"
#include "outils/factureAttendue.h"
#include "outils/imprime.h"
#include "outils/ventes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iomanip>
#include <ios>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Columns debut to fin of a line, counted from 1.
std::string colonnes(const std::string& ligne, std::size_t debut, std::size_t fin) {
    if (ligne.size() < fin) {
        return "<ligne de " + std::to_string(ligne.size()) + " caracteres>";
    }
    return ligne.substr(debut - 1, fin - debut + 1);
}

const std::string regleEgal = "    " + std::string(71, '=');

// ---------------------------------------------------------------- article lines

struct casLigne {
    const char* nom;
    std::int32_t categorie;
    const char* vente;
    std::string attendu;
};

// Pieces of a line, in the columns 1-4, 5-12, 13-26, from 27 the quantity, then the price (9),
// "$", the subtotal (9), "$", the selection (9), the rate (9), "%", the total (8), "$". A longer
// item pushes the rest of the line to the right.
std::string joindre(std::initializer_list<const char*> morceaux) {
    std::string ligne;
    for (const char* morceau : morceaux) {
        ligne += morceau;
    }
    return ligne;
}

const casLigne lignesArticle[] = {
    {"vipSelection", categorieVip, "1234 Marteau 2 10.00 s",
     joindre({"    ", "1234    ", "Marteau       ", "2", "    10.00", "$", "    20.00", "$",
              "      oui", "       25", "%", "   15.00", "$"})},
    {"vipSansMarque", categorieVip, "5678 Scie 1 25.50 n",
     joindre({"    ", "5678    ", "Scie          ", "1", "    25.50", "$", "    25.50", "$",
              "      non", "       20", "%", "   20.40", "$"})},
    {"membreSansMarque", categorieMembre, "17 Vis 3 5.00 n",
     joindre({"    ", "17      ", "Vis           ", "3", "     5.00", "$", "    15.00", "$",
              "      non", "       10", "%", "   13.50", "$"})},
    {"membreSelection", categorieMembre, "42 Tournevis-plat 3 4.00 s",
     joindre({"    ", "42      ", "Tournevis-plat", "3", "     4.00", "$", "    12.00", "$",
              "      oui", "       20", "%", "    9.60", "$"})},
    {"nonMembreSelection", categorieNonMembre, "3 Cle-a-molette-12 1 7.00 s",
     joindre({"    ", "3       ", "Cle-a-molette-12", "1", "     7.00", "$", "     7.00", "$",
              "      oui", "        5", "%", "    6.65", "$"})},
    {"quantiteDeDeuxChiffres", categorieNonMembre, "5 Clou 12 0.25 n",
     joindre({"    ", "5       ", "Clou          ", "12", "     0.25", "$", "     3.00", "$",
              "      non", "        0", "%", "    3.00", "$"})},
    {"quantiteNegative", categorieVip, "1234 Marteau -2 10.00 s",
     joindre({"    ", "1234    ", "Marteau       ", "-2", "    10.00", "$", "   -20.00", "$",
              "      oui", "       25", "%", "  -15.00", "$"})},
    {"SMajuscule", categorieVip, "1234 Marteau 2 10.00 S",
     joindre({"    ", "1234    ", "Marteau       ", "2", "    10.00", "$", "    20.00", "$",
              "      non", "       20", "%", "   16.00", "$"})},
    {"totalDeCinqChiffres", categorieNonMembre, "6 Piano 1 12345.50 n",
     joindre({"    ", "6       ", "Piano         ", "1", " 12345.50", "$", " 12345.50", "$",
              "      non", "        0", "%", "12345.50", "$"})},
    {"totalDeSixChiffres", categorieNonMembre, "6 Piano 1 123456.00 n",
     joindre({"    ", "6       ", "Piano         ", "1", "123456.00", "$", "123456.00", "$",
              "      non", "        0", "%", "123456.00", "$"})},
    // 0.85499996 once rounded: a cent less than with a float product.
    {"totalArrondiUneFois", categorieMembre, "1 Gomme 1 0.95 n",
     joindre({"    ", "1       ", "Gomme         ", "1", "     0.95", "$", "     0.95", "$",
              "      non", "       10", "%", "    0.85", "$"})},
    // A description's field counts characters in a UTF-8 word: "theiere" with two accents is 7
    // characters in 9 bytes, so 7 spaces follow it as they follow "Theiere".
    {"descriptionUtf8", categorieNonMembre, "8 th\xc3\xa9i\xc3\xa8re 1 20.00 n",
     joindre({"    ", "8       ", "th\xc3\xa9i\xc3\xa8re       ", "1", "    20.00", "$",
              "    20.00", "$", "      non", "        0", "%", "   20.00", "$"})},
    // 12 characters in 14 bytes: 2 spaces, where counting bytes ran it into its quantity.
    {"descriptionUtf8Longue", categorieNonMembre, "9 cr\xc3\xa8me-glac\xc3\xa9" "e 3 2.00 n",
     joindre({"    ", "9       ", "cr\xc3\xa8me-glac\xc3\xa9" "e  ", "3", "     2.00", "$",
              "     6.00", "$", "      non", "        0", "%", "    6.00", "$"})},
    // The same word in Windows-1252 counts its bytes, one a character: 7 spaces too.
    {"descriptionHuitBits", categorieNonMembre, "8 th\xe9i\xe8re 1 20.00 n",
     joindre({"    ", "8       ", "th\xe9i\xe8re       ", "1", "    20.00", "$", "    20.00", "$",
              "      non", "        0", "%", "   20.00", "$"})},
    // A UTF-8 word cut in the middle of its last character is not UTF-8: its 6 bytes count, as
    // they always have.
    {"descriptionUtf8Coupee", categorieNonMembre, "8 th\xc3\xa9i\xc3 1 20.00 n",
     joindre({"    ", "8       ", "th\xc3\xa9i\xc3        ", "1", "    20.00", "$", "    20.00",
              "$", "      non", "        0", "%", "   20.00", "$"})},
    // Longer than its field in characters: written whole, the rest of the line pushed right.
    {"descriptionUtf8TropLongue", categorieNonMembre,
     "9 cr\xc3\xa8me-glac\xc3\xa9" "e-\xc3\xa0-l-\xc3\xa9rable 3 2.00 n",
     joindre({"    ", "9       ", "cr\xc3\xa8me-glac\xc3\xa9" "e-\xc3\xa0-l-\xc3\xa9rable", "3",
              "     2.00", "$", "     6.00", "$", "      non", "        0", "%", "    6.00", "$"})},
    // Read failed at the quantity: printed with the zeros it holds.
    {"lectureEchouee", categorieVip, "7 Gomme deux",
     joindre({"    ", "7       ", "Gomme         ", "0", "     0.00", "$", "     0.00", "$",
              "      non", "       20", "%", "    0.00", "$"})},
};

class LigneArticle : public ::testing::TestWithParam<casLigne> {};

TEST_P(LigneArticle, PrintsOneLine) {
    const casLigne& c = GetParam();
    EXPECT_EQ(imprimer(lireArticle(c.vente, c.categorie)), c.attendu + "\n");
}

INSTANTIATE_TEST_SUITE_P(Cas, LigneArticle, ::testing::ValuesIn(lignesArticle),
                         [](const auto& info) { return std::string(info.param.nom); });

struct casColonnes {
    std::size_t debut;
    std::size_t fin;
    const char* texte;
};

void verifierColonnes(const std::string& ligne, const std::vector<casColonnes>& regle) {
    for (const casColonnes& c : regle) {
        EXPECT_EQ(colonnes(ligne, c.debut, c.fin), c.texte)
            << "colonnes " << c.debut << "-" << c.fin << " de [" << ligne << "]";
    }
}

// The line of a table case, with its newline.
std::string ligneAttendue(const char* nom) {
    for (const casLigne& c : lignesArticle) {
        if (std::string(c.nom) == nom) {
            return c.attendu + "\n";
        }
    }
    ADD_FAILURE() << "no article line " << nom;
    return {};
}

// ---------------------------------------------------------------- invoices

const char* const venteDeDeuxArticles = "1001 Jean Tremblay vip 2\n"
                                        "1234 Marteau 2 10.00 s\n"
                                        "5678 Scie 1 25.50 n\n";

// 15.00 + 20.40, then 5 % and 8.5 % of taxes; 5.00 + 5.10 saved.
const std::string factureDeDeuxArticles =
    factureAttendue({1, "06-03-12", "1001", "Jean", "Tremblay",
                     ligneAttendue("vipSelection") + ligneAttendue("vipSansMarque"), "35.40",
                     "1.77", "3.16", "40.33", "3", "10.10"});

// Each invoice to its last byte: the rule, then the form feed without a newline.
TEST(FactureImpression, WholeInvoice) {
    const struct {
        const char* nom;
        const char* vente;
        std::int32_t numero;
        std::string attendu;
    } cas[] = {
        {"deux articles", venteDeDeuxArticles, 1, factureDeDeuxArticles},
        {"sans article", "2002 Marie Gagnon client 0\n", 12,
         factureAttendue({12, "06-03-12", "2002", "Marie", "Gagnon", "", "0.00", "0.00", "0.00",
                          "0.00", "0", "0.00"})},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(imprimer(lireFacture(c.vente, "06-03-12", c.numero)), c.attendu) << c.nom;
    }
}

// The expected invoice against the ruler: the layout's columns said a second way, so that a
// mistake in the helper that every invoice test uses shows here.
TEST(FactureAttendue, LinesAtTheirColumns) {
    const std::vector<std::string> l = lignes(factureDeDeuxArticles);
    ASSERT_EQ(l.size(), 22u);
    // The store's name and the invoice number, the address and the date, the customer.
    verifierColonnes(l[0], {{1, 20, "Magasin chez Bonprix"},
                            {21, 73, blancs(53).c_str()},
                            {74, 78, "No : "},
                            {79, 79, "1"}});
    verifierColonnes(
        l[1], {{1, 18, "4120 blv. Berthier"}, {19, 70, blancs(52).c_str()}, {71, 78, "06-03-12"}});
    verifierColonnes(l[5],
                     {{1, 9, "Client : "}, {10, 24, "1001           "}, {25, 37, "Jean Tremblay"}});
    // The headings over the article columns, and their rule.
    EXPECT_EQ(l[7].size(), 75u);
    verifierColonnes(l[7], {{5, 11, "No.Art."},
                            {13, 23, "Description"},
                            {26, 28, "Qty"},
                            {33, 36, "Prix"},
                            {39, 48, "Sous-Total"},
                            {51, 59, "Selection"},
                            {63, 68, "Rabais"},
                            {71, 75, "Total"}});
    EXPECT_EQ(l[8].size(), 75u);
    // The subtotal, the two taxes and the total.
    verifierColonnes(l[12], {{47, 59, "sous-total : "}, {70, 74, "35.40"}, {75, 75, "$"}});
    verifierColonnes(l[13], {{54, 59, "tps : "}, {71, 74, "1.77"}, {75, 75, "$"}});
    verifierColonnes(l[14], {{54, 59, "tvq : "}, {71, 74, "3.16"}, {75, 75, "$"}});
    verifierColonnes(l[15], {{52, 59, "total : "}, {70, 74, "40.33"}, {75, 75, "$"}});
    // The count of units and the saving.
    EXPECT_EQ(l[17].size(), 79u);
    verifierColonnes(l[17], {{1, 32, " Nb. d'article sur la facture : "},
                             {33, 36, "   3"},
                             {37, 70, "   Aujourd'hui, vous avez epargne "},
                             {71, 78, "   10.10"},
                             {79, 79, "$"}});
    // The thanks: 21 spaces, then the text from column 22 to 56.
    verifierColonnes(
        l[19], {{1, 21, blancs(21).c_str()}, {22, 56, "Merci d'avoir magasine chez Bonprix"}});
    EXPECT_EQ(l[19].size(), 56u);
    // The rules around the thanks, then the form feed alone on the line that the caller ends.
    EXPECT_EQ(l[18], regleEgal);
    EXPECT_EQ(l[20], regleEgal);
    EXPECT_EQ(l[21], "\f");
}

TEST(FactureImpression, DateIsRightJustifiedInNineColumnsOrWrittenWhole) {
    const struct {
        const char* date;
        std::string ligneDate;
    } cas[] = {
        {"06-03-12", "4120 blv. Berthier" + blancs(51) + " 06-03-12"},
        {"6-03-2012", "4120 blv. Berthier" + blancs(51) + "6-03-2012"},
        {"6-mars-2012", "4120 blv. Berthier" + blancs(51) + "6-mars-2012"},
        {"", "4120 blv. Berthier" + blancs(51) + blancs(9)},
    };
    for (const auto& c : cas) {
        const std::vector<std::string> l =
            lignes(imprimer(lireFacture("1 Jean Tremblay client 0\n", c.date)));
        ASSERT_GE(l.size(), 2u);
        EXPECT_EQ(l[1], c.ligneDate) << "date [" << c.date << "]";
    }
}

TEST(FactureImpression, InvoiceNumberFollowsTheLabel) {
    const struct {
        std::int32_t numero;
        std::string premiereLigne;
    } cas[] = {
        {1, "Magasin chez Bonprix" + blancs(50) + "   No : 1"},
        {123456, "Magasin chez Bonprix" + blancs(50) + "   No : 123456"},
        {-2147483647 - 1, "Magasin chez Bonprix" + blancs(50) + "   No : -2147483648"},
    };
    for (const auto& c : cas) {
        const std::vector<std::string> l =
            lignes(imprimer(lireFacture("1 Jean Tremblay client 0\n", "06-03-12", c.numero)));
        ASSERT_GE(l.size(), 1u);
        EXPECT_EQ(l[0], c.premiereLigne);
    }
}

// ---------------------------------------------------------------- stream state

// On one stream, after the caller's end of line, the second copy begins on the next line.
TEST(FactureFlux, PrintedTwiceOnOneStreamGivesTwoCopies) {
    const facture f = lireFacture(venteDeDeuxArticles);
    std::ostringstream deuxFois;
    deuxFois << f << std::endl << f << std::endl;
    EXPECT_EQ(deuxFois.str(), factureDeDeuxArticles + "\n" + factureDeDeuxArticles + "\n");
}

// Whatever a caller left on the stream (a pending width included), the text is the same.
void deformer(std::ostream& os) {
    os << std::scientific << std::setprecision(9) << std::left << std::setw(30);
}

TEST(FactureFlux, EarlierSettingsDoNotChangeTheText) {
    std::ostringstream sortie;
    deformer(sortie);
    sortie << lireFacture(venteDeDeuxArticles);
    EXPECT_EQ(sortie.str(), factureDeDeuxArticles);
}

TEST(FactureFlux, EarlierSettingsDoNotChangeAnArticleLine) {
    const article a = lireArticle("1234 Marteau 2 10.00 s", categorieVip);
    std::ostringstream sortie;
    deformer(sortie);
    sortie << a;
    EXPECT_EQ(sortie.str(), ligneAttendue("vipSelection"));
}

void verifierEtatApresImpression(const std::ostream& os) {
    EXPECT_EQ(os.precision(), 2);
    EXPECT_EQ(os.flags() & std::ios::floatfield, std::ios::fixed);
    EXPECT_EQ(os.flags() & std::ios::adjustfield, std::ios::right);
    EXPECT_EQ(os.width(), 0);
}

TEST(FactureFlux, LeavesFixedTwoDecimalsRightJustified) {
    const facture f = lireFacture(venteDeDeuxArticles);
    std::ostringstream frais;
    frais << f;
    verifierEtatApresImpression(frais);

    std::ostringstream deforme;
    deformer(deforme);
    deforme << f;
    verifierEtatApresImpression(deforme);
    // What the caller writes next inherits it.
    deforme << 2.5f;
    EXPECT_EQ(deforme.str().substr(deforme.str().size() - 5), "\f2.50");
}

} // namespace
