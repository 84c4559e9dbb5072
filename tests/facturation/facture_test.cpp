#include "facturation/article.h"
#include "facturation/facture.h"
#include "lecture/fichier.h"
#include "outils/messagesLecture.h"
#include "outils/ventes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

namespace {

std::uint32_t bits(float valeur) { return std::bit_cast<std::uint32_t>(valeur); }

// A customer record just read: its fields, and no article or amount yet.
struct clientLu {
    std::int32_t noClient;
    const char* prenom;
    const char* nom;
    const char* statut;
    std::int32_t nbLignes;
    std::int32_t numero;
};

void attendreClientSansArticle(const facture& f, const clientLu& c) {
    EXPECT_FALSE(f.erreur);
    EXPECT_EQ(f.noClient, c.noClient);
    EXPECT_EQ(f.prenom, c.prenom);
    EXPECT_EQ(f.nom, c.nom);
    EXPECT_EQ(f.statut, c.statut);
    EXPECT_EQ(f.nbLignes, c.nbLignes);
    EXPECT_EQ(f.numero, c.numero);
    EXPECT_EQ(f.date, "06-03-12");
    EXPECT_TRUE(f.articles.empty());
    EXPECT_EQ(f.sousTotal, 0.0f);
    EXPECT_EQ(f.tps, 0.0f);
    EXPECT_EQ(f.tvq, 0.0f);
    EXPECT_EQ(f.total, 0.0f);
    EXPECT_EQ(f.epargne, 0.0f);
    EXPECT_EQ(f.nbArticles, 0);
}

TEST(Facture, ReadsCustomerRecordAndStartsEmpty) {
    lectureVente vente("1001 Jean Tremblay vip 2\n");
    const facture f(vente.lecteur, "06-03-12", 4);

    attendreClientSansArticle(f, {1001, "Jean", "Tremblay", "vip", 2, 4});
    EXPECT_EQ(vente.messages.str(), "");
}

// The walk reads every customer into one invoice: nothing of the customer before may remain.
TEST(Facture, ReadAgainHoldsOnlyTheNextCustomer) {
    lectureVente vente("1001 Jean Tremblay vip 1\n1 tasse 2 10.00 s\n"
                       "1002 Marie Roy membre 0\n");
    facture f(vente.lecteur, "06-03-12", 1);
    f.ajouter(article(vente.lecteur, f.categorieClient()));
    f.calculerTaxes();
    ASSERT_NE(f.total, 0.0f);

    f.lire(vente.lecteur, 2);

    attendreClientSansArticle(f, {1002, "Marie", "Roy", "membre", 0, 2});

    // At the end of the file the read fails and says so.
    f.lire(vente.lecteur, 3);
    EXPECT_TRUE(f.erreur);
    EXPECT_EQ(f.noClient, 0);
    EXPECT_EQ(f.prenom, "");
}

// One invoice reused for customers of more and fewer articles than the list keeps room for,
// its articles added as copies or read into the list's room: each customer holds its own
// articles alone, in order, each description whole (a shorter one where a longer one stood, and
// the reverse).
TEST(Facture, ReusedArticleListHoldsOnlyTheCurrentCustomersArticles) {
    const std::size_t parClient[] = {
        3, 1, listeArticles::gardees + 6, 2, 0, listeArticles::gardees + 1, 5};
    facture f("06-03-12");
    for (std::int32_t client = 0; client < std::ssize(parClient); ++client) {
        f.recommencer(client + 1);
        const auto description = [&](std::size_t i) {
            return std::string(1 + (i + static_cast<std::size_t>(client)) % 3 * 20, 'a' + client);
        };
        for (std::size_t i = 0; i < parClient[client]; ++i) {
            // Every other customer's articles are read into the room the list gives, which must
            // be as a new article whatever it held before, and is then added without a copy.
            const bool enPlace = client % 2 == 1;
            article copie;
            article& a = enPlace ? f.articles.prochain() : copie;
            // Every member compared, those added later too.
            EXPECT_TRUE(!enPlace || a == article{});
            a.numero = client * 1000 + static_cast<std::int32_t>(i);
            a.description = description(i);
            a.quantite = 2;
            a.prix = 1.5f;
            a.selection = 's';
            a.calculer(categorieVip);
            f.ajouter(a);
            EXPECT_EQ(&f.articles.back() == &a, enPlace);
        }
        ASSERT_EQ(f.articles.size(), parClient[client]) << "client " << client;
        EXPECT_EQ(f.articles.empty(), parClient[client] == 0);
        EXPECT_EQ(f.nbArticles, 2 * static_cast<std::int32_t>(parClient[client]));
        std::size_t i = 0;
        for (const article& a : f.articles) {
            EXPECT_EQ(a.numero, client * 1000 + static_cast<std::int32_t>(i));
            EXPECT_EQ(a.description, description(i)) << "client " << client << ", article " << i;
            ++i;
        }
        EXPECT_EQ(i, parClient[client]);
    }
}

TEST(Facture, CategoryComparesTheWholeStatusExactly) {
    const struct {
        const char* statut;
        std::int32_t categorie;
    } cas[] = {
        {"vip", categorieVip},           {"membre", categorieMembre},
        {"Membre", categorieNonMembre},  {"VIP", categorieNonMembre},
        {"client", categorieNonMembre},  {"vips", categorieNonMembre},
        {"membres", categorieNonMembre}, {"-", categorieNonMembre},
    };
    for (const auto& c : cas) {
        const facture f = lireFacture(std::string("1 Jean Tremblay ") + c.statut + " 0\n");
        EXPECT_EQ(f.categorieClient(), c.categorie) << c.statut;
    }
}

struct casClientIllisible {
    const char* nom;
    const char* texte;
    std::int32_t noClient;
    const char* statut;
    std::string messages;
};

// The fields read before the failure keep their values; the others are zero or empty.
const casClientIllisible clientsIllisibles[] = {
    {"statutAbsent", "1001 Jean Tremblay\n", 1001, "", erreurMot + erreurEntier},
    {"nombreDeLignesAbsent", "1001 Jean Tremblay vip\n", 1001, "vip", erreurEntier},
    {"nombreDeLignesIllisible", "1001 Jean Tremblay vip deux\n", 1001, "vip", erreurEntier},
    {"numeroIllisible", "Jean Tremblay vip 2\n", 0, "",
     erreurEntier + erreurMot + erreurMot + erreurMot + erreurEntier},
    {"finDuFichier", "\n", 0, "", finDeFichier},
};

class FactureClientIllisible : public ::testing::TestWithParam<casClientIllisible> {};

TEST_P(FactureClientIllisible, SetsErreur) {
    const casClientIllisible& c = GetParam();
    lectureVente vente(c.texte);
    const facture f(vente.lecteur, "06-03-12", 1);

    EXPECT_TRUE(f.erreur);
    EXPECT_EQ(f.noClient, c.noClient);
    EXPECT_EQ(f.statut, c.statut);
    EXPECT_EQ(f.nbLignes, 0);
    EXPECT_EQ(vente.messages.str(), c.messages);
}

INSTANTIATE_TEST_SUITE_P(Clients, FactureClientIllisible, ::testing::ValuesIn(clientsIllisibles),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(Facture, AddsArticlesInOrderAndCountsUnits) {
    const facture f = lireFacture("1001 Jean Tremblay membre 2\n"
                                  "17 Vis 3 5.00 n\n"
                                  "18 Clou 4 1.00 s\n");
    ASSERT_EQ(f.articles.size(), 2u);
    EXPECT_EQ(f.articles[0].numero, 17);
    EXPECT_EQ(f.articles[1].numero, 18);
    EXPECT_EQ(f.nbArticles, 7);
    // 13.50 + 3.20, and 1.50 + 0.80 saved: each sum rounds to the float nearest its decimal.
    EXPECT_EQ(f.sousTotal, 16.7f);
    EXPECT_EQ(f.epargne, 2.3f);
}

// The saving adds each article's rate times its subtotal: 20 % of 25.50, 25 % of 20.00 and 20 %
// of 39.99 (3 times the float nearest 13.33) make 18.098, and the invoice's subtotal is what is
// left of the 85.49: 67.392, each the float nearest.
TEST(Facture, SavingAddsEachArticlesDiscount) {
    const facture f = lireFacture("1001 Jean Tremblay vip 3\n"
                                  "1 Scie 1 25.50 n\n"
                                  "2 Marteau 2 10.00 s\n"
                                  "3 Niveau 3 13.33 n\n");
    EXPECT_EQ(f.epargne, 18.098f);
    EXPECT_EQ(f.sousTotal, 67.392f);
}

// Each tax step is one rounding to float; the second tax is charged on the subtotal plus the
// first. 0.01 shows the float rates (0.05 as a double gives another tps) and the stored
// intermediate total (kept in double, it gives another total); 0.13 shows the second tax taken
// on that stored total (on the unrounded sum, both tvq and total change).
TEST(Facture, TaxesStepByStep) {
    const struct {
        float sousTotal;
        std::uint32_t tps;
        std::uint32_t tvq;
        std::uint32_t total;
    } cas[] = {
        {100.0f, bits(5.0f), bits(8.925f), bits(113.925f)},
        {0.01f, 0x3a03126fu, 0x3a69f6a9u, 0x3c3aa79cu},
        {0.13f, 0x3bd4fdf3u, 0x3c3e186au, 0x3e17a82fu},
        // No article: no tax.
        {0.0f, 0u, 0u, 0u},
    };
    for (const auto& c : cas) {
        facture f = lireFacture("1 Jean Tremblay client 0\n");
        f.sousTotal = c.sousTotal;
        f.calculerTaxes();
        EXPECT_EQ(bits(f.tps), c.tps) << c.sousTotal;
        EXPECT_EQ(bits(f.tvq), c.tvq) << c.sousTotal;
        EXPECT_EQ(bits(f.total), c.total) << c.sousTotal;
    }
}

// epargne + taux * sousTotal is evaluated in double: rounding the product first gives
// 0x3e70a3d8, printed 0.24 instead of 0.23.
TEST(Facture, SavingIsRoundedToFloatOnlyOnce) {
    const facture f = lireFacture("1 Jean Tremblay membre 2\n"
                                  "1 Crayon 1 2.01 n\n"
                                  "2 Gomme 1 0.34 n\n");
    EXPECT_EQ(bits(f.epargne), 0x3e70a3d7u);
}

TEST(Facture, UnitCountWrapsAroundInsteadOfOverflowing) {
    const struct {
        const char* lignes;
        std::int32_t nbArticles;
    } cas[] = {
        {"1 Vrac 2147483647 0 n\n2 Vrac 2 0 n\n", -2147483647},
        {"1 Vrac -2147483648 0 n\n2 Vrac -1 0 n\n", 2147483647},
        {"1 Vrac 2147483647 0 n\n2 Vrac 2147483647 0 n\n", -2},
    };
    for (const auto& c : cas) {
        const facture f = lireFacture(std::string("1 Jean Tremblay client 2\n") + c.lignes);
        EXPECT_EQ(f.nbArticles, c.nbArticles) << c.lignes;
    }
}

} // namespace
