/*
 * These tests check how an article is read from one sale line, which holds a number, a
 * description, a quantity, a price and a mark. They also check the amounts the article works out
 * for a customer category. `lectureVente` wraps the text and exposes the reader and the messages
 * it writes, and `lireArticle` reads straight from a string. The rate depends on the category and
 * on whether the mark is exactly 's'. The subtotal is the quantity times the price, and the total
 * takes the rate's share off it, rounded to float once.
 */
#include "facturation/article.h"
#include "lecture/fichier.h"
#include "outils/ventes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// One line read under one category, with the float subtotal, rate and total it must give, compared
// exactly.
struct casMontants {
    const char* nom;
    std::int32_t categorie;
    const char* ligne;
    float sousTotal;
    float taux;
    float total;
};

// Each amount worked out in decimal; the float nearest it is what the article holds.
const casMontants montants[] = {
    {"vipSelection", categorieVip, "1234 Marteau 2 10.00 s\n", 20.0f, 0.25f, 15.0f},
    {"membreSansMarque", categorieMembre, "17 Vis 3 5.00 n\n", 15.0f, 0.1f, 13.5f},
    {"nonMembreSansMarque", categorieNonMembre, "8 Colle 4 2.50 n\n", 10.0f, 0.0f, 10.0f},
    {"quantiteNegative", categorieVip, "1234 Marteau -2 10.00 s\n", -20.0f, 0.25f, -15.0f},
    {"prixNegatif", categorieNonMembre, "8 Remise 1 -4.00 s\n", -4.0f, 0.05f, -3.8f},
    {"SMajusculeNestPasLaSelection", categorieVip, "1234 Marteau 2 10.00 S\n", 20.0f, 0.2f, 16.0f},
    {"quantiteNulle", categorieMembre, "9 Rien 0 3.00 s\n", 0.0f, 0.2f, 0.0f},
};

class ArticleMontants : public ::testing::TestWithParam<casMontants> {};

// For vipSelection, 2 times 10.00 makes 20, the VIP rate with 's' is 0.25, and 20 minus 5 leaves
// 15. A good line must also leave the reader valid with no message written.
TEST_P(ArticleMontants, DiscountFollowsCategoryAndMark) {
    const casMontants& c = GetParam();
    lectureVente vente(c.ligne);
    const article a(vente.lecteur, c.categorie);

    EXPECT_EQ(a.sousTotal, c.sousTotal);
    EXPECT_EQ(a.tauxRabais, c.taux);
    EXPECT_EQ(a.total, c.total);
    EXPECT_TRUE(vente.lecteur.estValide());
    EXPECT_EQ(vente.messages.str(), "");
}

// The case's own name labels each instance, so a failure names the line that broke.
INSTANTIATE_TEST_SUITE_P(Lignes, ArticleMontants, ::testing::ValuesIn(montants),
                         [](const auto& info) { return std::string(info.param.nom); });

// A hyphenated description is read as one word, and 10.25 is exact in float, so every field
// compares exactly.
TEST(Article, KeepsEveryFieldOfItsLine) {
    const article a = lireArticle("1234 Marteau-de-charpentier 2 10.25 s", categorieVip);
    EXPECT_EQ(a.numero, 1234);
    EXPECT_EQ(a.description, "Marteau-de-charpentier");
    EXPECT_EQ(a.quantite, 2);
    EXPECT_EQ(a.prix, 10.25f);
    EXPECT_EQ(a.selection, 's');
}

struct casTaux {
    std::int32_t categorie;
    char selection;
    float taux;
};

// Only a lowercase 's' counts as the mark: 'S', 'x' and NUL get the plain rate. Every category
// that is neither VIP nor member takes the non-member's rates.
TEST(Article, RateByCategoryAndMark) {
    const casTaux cas[] = {
        {categorieVip, 's', 0.25f},
        {categorieVip, 'n', 0.2f},
        {categorieVip, 'S', 0.2f},
        {categorieMembre, 's', 0.2f},
        {categorieMembre, 'x', 0.1f},
        {categorieMembre, '\0', 0.1f},
        {categorieNonMembre, 's', 0.05f},
        {categorieNonMembre, 'n', 0.0f},
        // Any other number is a non-member's.
        {3, 's', 0.05f},
        {-1, 'n', 0.0f},
        {-2, 's', 0.05f},
    };
    for (const casTaux& c : cas) {
        EXPECT_EQ(article::taux(c.categorie, c.selection), c.taux)
            << "categorie " << c.categorie << ", selection '" << c.selection << "'";
    }
}

// total = sousTotal - taux * sousTotal, evaluated in double and rounded once. Rounding the
// product to float first gives the next float up in these cases, and a cent more once printed
// (0.86 instead of 0.85, 0.29 instead of 0.28).
TEST(Article, TotalIsRoundedToFloatOnlyOnce) {
    struct {
        std::int32_t categorie;
        const char* ligne;
        std::uint32_t total;
    } const cas[] = {
        {categorieMembre, "1 Gomme 1 0.95 n", 0x3f5ae147u},    // 0.85499996
        {categorieMembre, "1 Gomme 1 0.67 n", 0x3f1a5e35u},    // 0.60299999
        {categorieNonMembre, "1 Gomme 1 0.30 s", 0x3e91eb85u}, // 0.28499999
    };
    for (const auto& c : cas) {
        const article a = lireArticle(c.ligne, c.categorie);
        // The exact bit pattern is compared, so a total one float off shows as a different hex
        // value.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(a.total), c.total) << c.ligne;
    }
}

TEST(Article, ExtremeQuantitiesAndPricesAreAccepted) {
    constexpr float infini = std::numeric_limits<float>::infinity();
    {
        // 2147483647 becomes 2^31 as a float before the product.
        const article a = lireArticle("1 Vrac 2147483647 1 n", categorieNonMembre);
        EXPECT_EQ(a.quantite, 2147483647);
        // Quantity 2147483647 has no exact float, so the product uses its nearest float,
        // 2147483648, times a price of 1.
        EXPECT_EQ(a.sousTotal, 2147483648.0f);
        EXPECT_EQ(a.total, 2147483648.0f);
    }
    {
        const article a = lireArticle("1 Vrac -2147483648 1 n", categorieNonMembre);
        EXPECT_EQ(a.quantite, std::numeric_limits<std::int32_t>::min());
        // -2147483648 is exactly -2^31, so the float product loses nothing.
        EXPECT_EQ(a.sousTotal, -2147483648.0f);
    }
    {
        // The largest float is read back unchanged, and times 1 it stays the largest.
        const article a = lireArticle("1 Lingot 1 3.40282347e+38 n", categorieVip);
        EXPECT_EQ(a.prix, std::numeric_limits<float>::max());
        EXPECT_EQ(a.sousTotal, std::numeric_limits<float>::max());
    }
    {
        // A product beyond float is an infinity; the discount then makes inf - inf.
        const article a = lireArticle("1 Lingot 2147483647 3.40282347e+38 s", categorieVip);
        // 2147483647 times the largest float overflows to infinity. The 0.25 share of it is
        // infinity too, and their difference is NaN.
        EXPECT_EQ(a.sousTotal, infini);
        EXPECT_TRUE(std::isnan(a.total));
    }
    {
        // The rate here is 0, yet 0 times minus infinity is already NaN, so the total is NaN
        // without any discount.
        const article a = lireArticle("1 Lingot -2147483648 3.40282347e+38 n", categorieNonMembre);
        EXPECT_EQ(a.sousTotal, -infini);
        EXPECT_TRUE(std::isnan(a.total));
    }
}

struct casLecture {
    const char* nom;
    const char* ligne;
    std::int32_t numero;
    const char* description;
    std::int32_t quantite;
    float prix;
    char selection;
    float sousTotal;
    float total; // a member's 10 % off the subtotal
    const char* messages;
};

// A failed field is left at zero and so is every later one, each with its own line.
const casLecture lectures[] = {
    {"numeroIllisible", "Gomme 2 1.50 s\n", 0, "", 0, 0.0f, '\0', 0.0f, 0.0f,
     "erreur 1 attendu entier\n"
     "erreur 1 attendu serie de charactere\n"
     "erreur 1 attendu entier\n"
     "erreur 1 attendu naturel\n"
     "erreur 1 attendu charactere\n"},
    {"descriptionAbsente", "7\n", 7, "", 0, 0.0f, '\0', 0.0f, 0.0f,
     "erreur 1 attendu serie de charactere\n"
     "erreur 1 attendu entier\n"
     "erreur 1 attendu naturel\n"
     "erreur 1 attendu charactere\n"},
    {"descriptionDeDeuxMots", "7 Gomme blanche 2 1.50 s\n", 7, "Gomme", 0, 0.0f, '\0', 0.0f, 0.0f,
     "erreur 1 attendu entier\n"
     "erreur 1 attendu naturel\n"
     "erreur 1 attendu charactere\n"},
    {"prixIllisible", "7 Gomme 2 x.50 s\n", 7, "Gomme", 2, 0.0f, '\0', 0.0f, 0.0f,
     "erreur 1 attendu naturel\n"
     "erreur 1 attendu charactere\n"},
    {"marqueAbsente", "7 Gomme 2 1.50", 7, "Gomme", 2, 1.5f, '\0', 3.0f, 2.7f,
     "erreur 1 attendu charactere\n"},
};

class ArticleLecture : public ::testing::TestWithParam<casLecture> {};

// A bad field stops every later field, and each one still writes its own "erreur 1" line. For
// numeroIllisible that is five lines, one for the number itself.
TEST_P(ArticleLecture, FailedFieldAndLaterOnesAreZero) {
    const casLecture& c = GetParam();
    lectureVente vente(c.ligne);
    const article a(vente.lecteur, categorieMembre);

    EXPECT_EQ(a.numero, c.numero);
    EXPECT_EQ(a.description, c.description);
    EXPECT_EQ(a.quantite, c.quantite);
    EXPECT_EQ(a.prix, c.prix);
    EXPECT_EQ(a.selection, c.selection);
    // For marqueAbsente the price was read, so 2 times 1.5 makes 3.0, and a member's 10 % leaves
    // 2.7.
    EXPECT_EQ(a.sousTotal, c.sousTotal);
    // The NUL mark is no selection: a member's plain rate.
    EXPECT_EQ(a.tauxRabais, 0.1f);
    EXPECT_EQ(a.total, c.total);
    // Any failed field leaves the reader invalid, even when only the last one fails.
    EXPECT_FALSE(vente.lecteur.estValide());
    EXPECT_EQ(vente.messages.str(), c.messages);
}

INSTANTIATE_TEST_SUITE_P(Lignes, ArticleLecture, ::testing::ValuesIn(lectures),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(Article, CommaInPriceEndsThePriceAndBecomesTheMark) {
    // The price stops at the comma, giving 2, and the comma is taken as the mark. The rest of the
    // line is left unread, and the reader stays valid with no message.
    lectureVente vente("7 Gomme 1 2,5 s\n");
    const article a(vente.lecteur, categorieVip);
    EXPECT_EQ(a.prix, 2.0f);
    EXPECT_EQ(a.selection, ',');
    // A comma is not 's', so the VIP gets the plain 0.2 rather than 0.25.
    EXPECT_EQ(a.tauxRabais, 0.2f);
    EXPECT_TRUE(vente.lecteur.estValide());
    EXPECT_EQ(vente.messages.str(), "");
}

} // namespace
