// The period's sums: each invoice's figures in the cents it prints, added in whole cents.

#include "facturation/facture.h"
#include "outils/ventes.h"
#include "sommaire/chiffres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct attendu {
    std::int64_t nbFactures, nbArticles, avantRabais, rabais, tps, tvq, total, membres, vip,
        nonMembres;
    bool horsLimites;
};

struct Cas {
    const char* nom;
    std::vector<chiffresFacture> factures;
    attendu resultat;
};

constexpr float inf = std::numeric_limits<float>::infinity();

const Cas cas[] = {
    {"aucune_facture", {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false}},
    // Each figure as printed: 4.005f is 4.0050001 and prints 4.01, 1.005f is 1.0049999 and
    // prints 1.00, 8.925f is 8.9250002 and prints 8.93. Unrounded, the taxes would add up to
    // 5 + 8.925 + 2.2274 + 1.005 = 17.16 where the invoices print 5.00 + 8.93 + 2.23 + 1.00.
    {"arrondis_comme_imprimes",
     {{"membre", 5, 100.0f, 10.0f, 5.0f, 8.925f, 113.925f},
      {"vip", 2, 44.549f, 4.005f, 2.2274f, 1.005f, 50.78f}},
     {2, 7, 11000 + 4455 + 401, 1000 + 401, 500 + 223, 893 + 100, 11393 + 5078, 1, 1, 0, false}},
    // Ties at the half cent, exact in float, go to the even cent as the printout's do:
    // 0.125 prints 0.12, 0.375 prints 0.38, 2.625 prints 2.62.
    {"demi_cents",
     {{"regulier", 1, 2.5f, 0.0f, 0.125f, 0.375f, 2.625f}},
     {1, 1, 250, 0, 12, 38, 262, 0, 0, 1, false}},
    {"montants_negatifs",
     {{"membre", -1, -18.0f, -2.0f, -0.9f, -1.6065f, -20.5065f},
      {"client", 1, 2.5f, 0.0f, 0.125f, 0.2231f, 2.8481f}},
     {2, 0, -1750, -200, -78, -139, -1766, 1, 0, 1, false}},
    // -0.004 prints -0.00: no cent.
    {"moins_qu_un_demi_cent_negatif",
     {{"vip", 0, -0.004f, 0.0f, -0.004f, 0.0f, -0.004f}},
     {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, false}},
    // An amount that is no number leaves its invoice out of the amounts, still counted.
    {"infini",
     {{"membre", 3, 10.0f, 0.0f, 0.5f, 0.89f, 11.39f}, {"vip", 1, inf, 0.0f, inf, inf, inf}},
     {2, 4, 1000, 0, 50, 89, 1139, 1, 1, 0, true}},
    {"nan",
     {{"membre", 1, std::nanf(""), 0.0f, 0.0f, 0.0f, 0.0f}},
     {1, 1, 0, 0, 0, 0, 0, 1, 0, 0, true}},
    {"trop_grand",
     {{"membre", 1, 1e30f, 0.0f, 0.0f, 0.0f, 0.0f}},
     {1, 1, 0, 0, 0, 0, 0, 1, 0, 0, true}},
    // 9e15 dollars (8999999815811072 in float) fit, and ten of them; the eleventh would take
    // the sums past 2^63 cents: they stay at the ten.
    {"somme_hors_limites",
     std::vector<chiffresFacture>(11, {"membre", 1, 9e15f, 0.0f, 0.0f, 0.0f, 0.0f}),
     {11, 11, 8'999'999'815'811'072'000, 0, 0, 0, 0, 11, 0, 0, true}},
};

class Sommes : public ::testing::TestWithParam<Cas> {};

TEST_P(Sommes, EnCentimes) {
    const Cas& c = GetParam();
    chiffres jour;
    for (const chiffresFacture& m : c.factures) {
        jour.ajouter(factureChiffree(m));
    }
    const attendu& a = c.resultat;
    EXPECT_EQ(jour.nbFactures, a.nbFactures);
    EXPECT_EQ(jour.nbArticles, a.nbArticles);
    EXPECT_EQ(jour.avantRabais, a.avantRabais);
    EXPECT_EQ(jour.rabais, a.rabais);
    EXPECT_EQ(jour.tps, a.tps);
    EXPECT_EQ(jour.tvq, a.tvq);
    EXPECT_EQ(jour.total, a.total);
    EXPECT_EQ(jour.membres, a.membres);
    EXPECT_EQ(jour.vip, a.vip);
    EXPECT_EQ(jour.nonMembres, a.nonMembres);
    EXPECT_EQ(jour.horsLimites, a.horsLimites);
}

INSTANTIATE_TEST_SUITE_P(Chiffres, Sommes, ::testing::ValuesIn(cas),
                         [](const auto& info) { return std::string(info.param.nom); });

// Days added into a period: the period's figures are the days' sums, a day without invoice
// changes nothing, and a day beyond the limits marks the period.
TEST(Chiffres, JoursAjoutes) {
    chiffres a;
    a.ajouter(factureChiffree({"membre", 2, 10.0f, 1.0f, 0.5f, 0.89f, 11.39f}));
    chiffres b;
    b.ajouter(factureChiffree({"vip", -1, -5.0f, -1.25f, -0.25f, -0.45f, -5.7f}));
    chiffres periode;
    periode.ajouter(a);
    periode.ajouter(chiffres{});
    periode.ajouter(b);
    EXPECT_EQ(periode.nbFactures, 2);
    EXPECT_EQ(periode.nbArticles, 1);
    EXPECT_EQ(periode.avantRabais, 1100 - 625);
    EXPECT_EQ(periode.rabais, 100 - 125);
    EXPECT_EQ(periode.tps, 50 - 25);
    EXPECT_EQ(periode.tvq, 89 - 45);
    EXPECT_EQ(periode.total, 1139 - 570);
    EXPECT_FALSE(periode.horsLimites);

    chiffres horsLimites;
    horsLimites.horsLimites = true;
    periode.ajouter(horsLimites);
    EXPECT_TRUE(periode.horsLimites);
}

// Sums that reach the ends of 64 bits exactly are held; a cent further, and every amount stays as
// it was and the period is marked.
TEST(Chiffres, SommesAuxLimitesExactement) {
    using limites = std::numeric_limits<std::int64_t>;
    const struct {
        const char* nom;
        std::int64_t avant;
        std::int64_t ajout;
        std::int64_t somme;
        bool horsLimites;
    } cas[] = {
        {"plus_grande", limites::max() - 5, 5, limites::max(), false},
        {"plus_petite", limites::min() + 5, -5, limites::min(), false},
        {"au_dela_de_la_plus_grande", limites::max() - 5, 6, limites::max() - 5, true},
        {"au_dela_de_la_plus_petite", limites::min() + 5, -6, limites::min() + 5, true},
    };
    for (const auto& c : cas) {
        chiffres periode;
        periode.avantRabais = c.avant;
        periode.total = c.avant;
        periode.tps = 7;
        chiffres jour;
        jour.avantRabais = c.ajout;
        jour.total = c.ajout;
        jour.tps = 1;
        periode.ajouter(jour);
        EXPECT_EQ(periode.horsLimites, c.horsLimites) << c.nom;
        EXPECT_EQ(periode.avantRabais, c.somme) << c.nom;
        EXPECT_EQ(periode.total, c.somme) << c.nom;
        EXPECT_EQ(periode.tps, c.horsLimites ? 7 : 8) << c.nom;
    }
}

// Whatever the amount, its cents are those that the standard stream prints with two decimals:
// random amounts of every size, and every half cent of the first thousand dollars.
TEST(Chiffres, CentimesDeLaFactureImprimee) {
    std::mt19937 aleas(20120306);
    std::vector<float> valeurs;
    std::uniform_real_distribution<float> petits(-2000.0f, 2000.0f);
    std::uniform_int_distribution<int> exposants(-10, 40);
    for (int i = 0; i < 20000; ++i) {
        valeurs.push_back(petits(aleas));
        valeurs.push_back(std::ldexp(petits(aleas), exposants(aleas)));
    }
    for (int huitiemes = -8000; huitiemes <= 8000; ++huitiemes) {
        valeurs.push_back(static_cast<float>(huitiemes) / 800.0f);
    }
    for (float v : valeurs) {
        chiffres c;
        c.ajouter(factureChiffree({"membre", 0, 0.0f, 0.0f, v, 0.0f, 0.0f}));
        if (std::fabs(double{v}) >= 1e15) {
            continue;
        }
        ASSERT_FALSE(c.horsLimites) << v;
        std::ostringstream imprime;
        imprime << std::fixed << std::setprecision(2) << double{v};
        std::string attendu = imprime.str();
        if (attendu == "-0.00") {
            attendu = "0.00";
        }
        const std::int64_t absolu = c.tps < 0 ? -c.tps : c.tps;
        std::string obtenu = std::string(c.tps < 0 ? "-" : "") + std::to_string(absolu / 100) +
                             "." + static_cast<char>('0' + absolu / 10 % 10) +
                             static_cast<char>('0' + absolu % 10);
        ASSERT_EQ(obtenu, attendu) << std::setprecision(12) << v;
    }
}

} // namespace
