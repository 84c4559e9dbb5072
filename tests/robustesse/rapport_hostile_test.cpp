// Hostile sales files through the whole report processing: whatever the file holds, the report
// ends, the invoice file gets the console text without the reader's error lines, and nothing read
// is lost or invented. Expected texts are written from the printout's column tables.

#include "outils/factureAttendue.h"
#include "outils/fichierTemporaire.h"
#include "outils/imprime.h"
#include "outils/messagesLecture.h"
#include "outils/sommaireAttendu.h"
#include "rapport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Rapport {
    std::string console;
    std::string factures;
    std::string date;
};

// Runs the report over a sales file holding exactly these bytes.
Rapport produire(const std::string& vente) {
    const fichierTemporaire fichierVente(vente);
    std::ostringstream console;
    std::ostringstream factures;
    Rapport rapport;
    // The reader's lines and the report's text on one stream, as at the console.
    const auto date = traiterRapport(fichierVente.nom(), console, factures, console);
    EXPECT_TRUE(date) << console.str();
    rapport.date = date.value_or("");
    rapport.console = console.str();
    rapport.factures = factures.str();
    return rapport;
}

// An invoice as the report writes it: the printout, then the report's end of line.
std::string facture(const partiesFacture& parties) { return factureAttendue(parties) + "\n"; }

// The summary, then the caller's end of line.
std::string sommaire(const std::string& date, const chiffresSommaire& c) {
    return sommaireAttendu(date, c) + "\n";
}

std::string aucuneVente(const std::string& date) { return aucuneVenteAttendue(date) + "\n"; }

const std::string entete = "Ventes du magasin pour le 06-03-12\n";

// ---------------------------------------------------------------------------------------------
// Table of hostile files

struct Cas {
    const char* nom;
    std::string vente;
    std::string date;     // the report's date, sixth header word
    std::string console;  // everything the console receives
    std::string factures; // the invoice file
};

std::vector<Cas> casHostiles() {
    using namespace std::string_literals;
    std::vector<Cas> cas;

    // 2147483647 units at 1.00 are 2^31 dollars once the quantity is a float; the taxes are
    // rounded to the float grid of that size (steps of 16 and 256).
    {
        const std::string f1 = facture({1, "06-03-12", "2147483647", "Max", "Int",
                                        ligneFacture("-2147483648", "Vrac", "2147483647", "1.00",
                                                     "2147483648.00", "non", "0", "2147483648.00"),
                                        "2147483648.00", "107374184.00", "191662912.00",
                                        "2446520576.00", "2147483647", "0.00"});
        const std::string f2 = facture({2, "06-03-12", "-2147483648", "Min", "Int", "", "0.00",
                                        "0.00", "0.00", "0.00", "0", "0.00"});
        // Average: 2147483647 becomes 2^31 in the float sum, then is halved.
        const std::string s =
            sommaire("06-03-12", {"2", "1073741824", "2147483520.00", "0.00", "299037088.00",
                                  "2446520576.00", "0.00", "0.00", "100.00"});
        cas.push_back({"EntiersAuxLimites",
                       entete +
                           "2147483647 Max Int client 1\n-2147483648 Vrac 2147483647 1.00 n\n" +
                           "-2147483648 Min Int client -2147483648\n",
                       "06-03-12", f1 + f2 + finDeFichier + s, f1 + f2 + s});
    }
    // One past the largest int32: the customer number fails, the record is dropped.
    cas.push_back({"NumeroClientAuDelaDesEntiers",
                   entete + "2147483648 Jean Tremblay vip 1\n1 Savon 1 1.00 n\n", "06-03-12",
                   finDeFichier + aucuneVente("06-03-12"), aucuneVente("06-03-12")});
    // One below the smallest int32 as the number of lines: the last field fails, dropped too.
    cas.push_back({"NombreDeLignesSousLesEntiers", entete + "1021 Jean Tremblay vip -2147483649\n",
                   "06-03-12", erreurEntier + aucuneVente("06-03-12"), aucuneVente("06-03-12")});
    // A quantity one past int32: the article keeps its number and description, the rest is
    // zero; the invoice is still printed, and the reading ends there.
    {
        const std::string f1 =
            facture({1, "06-03-12", "1021", "Jean", "Tremblay",
                     ligneFacture("4410", "chandail", "0", "0.00", "0.00", "non", "20", "0.00"),
                     "0.00", "0.00", "0.00", "0.00", "0", "0.00"});
        const std::string s = sommaire(
            "06-03-12", {"1", "0", "0.00", "0.00", "0.00", "0.00", "0.00", "100.00", "0.00"});
        cas.push_back({"QuantiteAuDelaDesEntiers",
                       entete + "1021 Jean Tremblay vip 2\n4410 chandail 2147483648 24.99 s\n" +
                           "4532 pantalon 1 39.95 n\n",
                       "06-03-12", erreurEntier + erreurReel + erreurCaractere + f1 + s, f1 + s});
    }
    // 3.4e38 is read as the nearest float, printed with all its digits. Adding the first tax
    // leaves the float range: an infinity, and the summary's amount before discounts is
    // inf - inf, a NaN (nanImprime).
    {
        const std::string grand = "339999995214436424907732413799364296704.00";
        const std::string f1 =
            facture({1, "06-03-12", "1021", "Jean", "Tremblay",
                     ligneFacture("1", "Lingot", "1", grand, grand, "non", "0", grand), grand,
                     "16999999507191701199740740390627573760.00", "inf", "inf", "1", "0.00"});
        const std::string s = sommaire(
            "06-03-12", {"1", "1", nanImprime, "0.00", "inf", "inf", "0.00", "0.00", "100.00"});
        cas.push_back({"PrixPresDuPlusGrandFloat",
                       entete + "1021 Jean Tremblay client 1\n1 Lingot 1 3.4e38 n\n", "06-03-12",
                       f1 + finDeFichier + s, f1 + s});
    }
    // Two of them: the product is an infinity; its discount is 0 * inf, a NaN that spreads to
    // every amount of the invoice and of the summary.
    {
        const std::string grand = "339999995214436424907732413799364296704.00";
        const std::string f1 =
            facture({1, "06-03-12", "1021", "Jean", "Tremblay",
                     ligneFacture("1", "Lingot", "2", grand, "inf", "non", "0", nanImprime),
                     nanImprime, nanImprime, nanImprime, nanImprime, "2", nanImprime});
        const std::string s = sommaire("06-03-12", {"1", "2", nanImprime, nanImprime, nanImprime,
                                                    nanImprime, "0.00", "0.00", "100.00"});
        cas.push_back({"ProduitAuDelaDesFloats",
                       entete + "1021 Jean Tremblay client 1\n1 Lingot 2 3.4e38 n\n", "06-03-12",
                       f1 + finDeFichier + s, f1 + s});
    }
    // One customer buying 3 of article 7, whose price is what the case is about. When the
    // price fails, so does the mark after it; when the reading goes on to the end of the file, a
    // customer record fails there, after the invoice.
    struct Prix {
        const char* nom;
        std::string article; // the article line from its quantity
        std::string avant;   // the reader's error lines before the invoice
        std::string apres;   // and after it
        const char *prix, *selection, *rabais, *montant, *tps, *tvq, *total, *taxes;
    };
    const Prix prix[] = {
        // Beyond the floats: the price fails (the library's largest float is not kept).
        {"PrixAuDelaDesFloats", "3 1e39 s\n", erreurReel + erreurCaractere, "", "0.00", "non", "0",
         "0.00", "0.00", "0.00", "0.00", "0.00"},
        // Below the smallest float: read as 0, no failure.
        {"PrixSousLePlusPetitFloat", "3 1e-50 s\n", "", finDeFichier, "0.00", "oui", "5", "0.00",
         "0.00", "0.00", "0.00", "0.00"},
        {"ExposantSansChiffre", "3 1e s\n", erreurReel + erreurCaractere, "", "0.00", "non", "0",
         "0.00", "0.00", "0.00", "0.00", "0.00"},
        // A NUL glued to a number ends it, and the price then meets the NUL: it fails.
        {"NulColleAUnNombre", "3\0 1.00 s\n"s, erreurReel + erreurCaractere, "", "0.00", "non", "0",
         "0.00", "0.00", "0.00", "0.00", "0.00"},
        // A byte above 127 glued to a price ends it too, and is then read as the mark; the s
        // left over is read as the next customer number, and fails.
        {"OctetHautColleAUnPrix", "3 2.00\xe9 s\n", "", finDeFichier, "2.00", "non", "0", "6.00",
         "0.30", "0.54", "6.84", "0.84"},
    };
    for (const Prix& p : prix) {
        const std::string f1 = facture(
            {1, "06-03-12", "1021", "Jean", "Tremblay",
             ligneFacture("7", "Plume", "3", p.prix, p.montant, p.selection, p.rabais, p.montant),
             p.montant, p.tps, p.tvq, p.total, "3", "0.00"});
        const std::string s = sommaire(
            "06-03-12", {"1", "3", p.montant, "0.00", p.taxes, p.total, "0.00", "0.00", "100.00"});
        cas.push_back({p.nom, entete + "1021 Jean Tremblay client 1\n7 Plume " + p.article,
                       "06-03-12", p.avant + f1 + p.apres + s, f1 + s});
    }
    // NUL bytes and bytes above 127 are ordinary word characters: kept and printed as they
    // are, the date and the selection mark included (neither NUL nor 0xE9 is the mark s).
    {
        const std::string date = "06\0"s
                                 "03-12";
        const std::string f1 = facture(
            {1, date, "1021", "Jean\0"s, "Tr\xe9mblay",
             ligneFacture("4410", "cha\0ndail\x80"s, "2", "2.50", "5.00", "non", "20", "4.00") +
                 ligneFacture("4532", "\xe9t\xe9", "1", "1.00", "1.00", "non", "20", "0.80"),
             "4.80", "0.24", "0.43", "5.47", "3", "1.20"});
        const std::string s =
            sommaire(date, {"1", "3", "6.00", "1.20", "0.67", "5.47", "0.00", "100.00", "0.00"});
        cas.push_back({"OctetsNulsEtHauts",
                       "Ventes\0 du\xe9 magasin\xff pour le 06\0"s
                       "03-12\n1021 Jean\0 Tr\xe9mblay vip 2\n"
                       "4410 cha\0ndail\x80 2 2.50 \0\n4532 \xe9t\xe9 1 1.00 \xe9\n"s,
                       date, f1 + finDeFichier + s, f1 + s});
    }
    // A file of NUL bytes alone: two words, a header too short, no date.
    {
        cas.push_back({"QueDesOctetsNuls", "\0\0\0\n\0"s, "",
                       erreurMot + erreurMot + erreurMot + erreurMot + aucuneVente(""),
                       aucuneVente("")});
    }
    // A huge count of lines with one line present: the next line fails at the end of the file,
    // is added with its zeros, and the reading stops there instead of going on 2^31 times.
    {
        const std::string f1 =
            facture({1, "06-03-12", "1045", "Marie", "Gagnon",
                     ligneFacture("7015", "bougie", "4", "2.50", "10.00", "oui", "20", "8.00") +
                         ligneFacture("0", "", "0", "0.00", "0.00", "non", "10", "0.00"),
                     "8.00", "0.40", "0.71", "9.11", "4", "2.00"});
        const std::string s = sommaire(
            "06-03-12", {"1", "4", "10.00", "2.00", "1.11", "9.11", "100.00", "0.00", "0.00"});
        cas.push_back(
            {"NombreDeLignesMaximal",
             entete + "1045 Marie Gagnon membre 2147483647\n7015 bougie 4 2.50 s\n", "06-03-12",
             erreurEntier + erreurMot + erreurEntier + erreurReel + erreurCaractere + f1 + s,
             f1 + s});
    }
    return cas;
}

class RapportHostile : public ::testing::TestWithParam<Cas> {};

TEST_P(RapportHostile, ConsoleEtFichierDeFactures) {
    const Cas& c = GetParam();
    const Rapport r = produire(c.vente);
    EXPECT_EQ(r.date, c.date);
    EXPECT_EQ(r.factures, c.factures);
    EXPECT_EQ(r.console, c.console);
}

INSTANTIATE_TEST_SUITE_P(Fichiers, RapportHostile, ::testing::ValuesIn(casHostiles()),
                         [](const ::testing::TestParamInfo<Cas>& info) { return info.param.nom; });

// ---------------------------------------------------------------------------------------------
// Sizes no line or word limit may cut

// Several megabytes with no line break: 200000 articles of one VIP customer. Every amount is a
// multiple of 1/4 below 2^22, so the float sums are exact.
TEST(RapportVolumineux, PlusieursMegaoctetsSurUneLigne) {
    constexpr int articles = 200000;
    std::string vente = "Ventes du magasin pour le 06-03-12 1001 Jean Tremblay vip 200000";
    const std::string unArticle = " 4410 chandail 2 2.50 s";
    vente.reserve(vente.size() + articles * unArticle.size());
    for (int i = 0; i < articles; ++i) {
        vente += unArticle;
    }
    ASSERT_GT(vente.size(), 4U * 1000 * 1000);

    const std::string uneLigne =
        "    4410    chandail      2     2.50$     5.00$      oui       25%    3.75$\n";
    std::string lignes;
    lignes.reserve(articles * uneLigne.size());
    for (int i = 0; i < articles; ++i) {
        lignes += uneLigne;
    }
    // 750000 * 0.05 and 787500 * 0.085 land on 37500 and 66937.5 once rounded to float.
    const std::string f1 = facture({1, "06-03-12", "1001", "Jean", "Tremblay", lignes, "750000.00",
                                    "37500.00", "66937.50", "854437.50", "400000", "250000.00"});
    const std::string s =
        sommaire("06-03-12", {"1", "400000", "1000000.00", "250000.00", "104437.50", "854437.50",
                              "0.00", "100.00", "0.00"});

    const Rapport r = produire(vente);
    EXPECT_TRUE(r.factures == f1 + s) << "invoice file of " << r.factures.size() << " bytes";
    EXPECT_TRUE(r.console == f1 + finDeFichier + s)
        << "console of " << r.console.size() << " bytes";
}

// A word of a million characters, wherever a word is read, is kept whole.
TEST(RapportVolumineux, MotDUnMillionDeCaracteres) {
    const std::string mot(1000 * 1000, 'x');
    const std::string s1 = "06-03-12";
    const chiffresSommaire nonMembre{"1", "1", "1.00", "0.00", "0.14", "1.14", "0.00", "0.00", "100.00"};
    // The one invoice of each file, whose customer and article are given.
    const auto factureDe = [](const std::string& date, const std::string& prenom,
                              const std::string& description) {
        return facture({1, date, "1", prenom, "Tremblay",
                        ligneFacture("5", description, "1", "1.00", "1.00", "non", "0", "1.00"),
                        "1.00", "0.05", "0.09", "1.14", "1", "0.00"});
    };

    struct Position {
        const char* nom;
        std::string vente;
        std::string date;
        std::string factures;
    };
    const std::vector<Position> positions = {
        {"date", "Ventes du magasin pour le " + mot + "\n1 Jean Tremblay client 1\n5 Gomme 1 1 n\n",
         mot, factureDe(mot, "Jean", "Gomme") + sommaire(mot, nonMembre)},
        {"prenom", entete + "1 " + mot + " Tremblay client 1\n5 Gomme 1 1 n\n", s1,
         factureDe(s1, mot, "Gomme") + sommaire(s1, nonMembre)},
        {"statut", entete + "1 Jean Tremblay " + mot + " 1\n5 Gomme 1 1 n\n", s1,
         factureDe(s1, "Jean", "Gomme") + sommaire(s1, nonMembre)},
        {"description", entete + "1 Jean Tremblay client 1\n5 " + mot + " 1 1 n\n", s1,
         factureDe(s1, "Jean", mot) + sommaire(s1, nonMembre)},
    };
    for (const Position& p : positions) {
        SCOPED_TRACE(p.nom);
        const Rapport r = produire(p.vente);
        EXPECT_TRUE(r.date == p.date);
        EXPECT_TRUE(r.factures == p.factures) << r.factures.substr(0, 2000);
        // The end-of-file lines come after the invoice, before the summary.
        const std::size_t finFacture = p.factures.find("\f\n") + 2;
        EXPECT_TRUE(r.console ==
                    p.factures.substr(0, finFacture) + finDeFichier + p.factures.substr(finFacture))
            << r.console.substr(0, 2000);
    }
}

} // namespace
