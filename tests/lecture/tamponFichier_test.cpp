// The reader's positioned stream buffer, for the checker: offsets and words that straddle its
// 64 KiB chunks, a look at the next word that does not consume it, and the Windows end-of-file
// byte, where the report and the checker stop alike.

#include "lecture/fichier.h"
#include "lecture/tamponFichier.h"
#include "outils/fichierTemporaire.h"
#include "parcours.h"
#include "verification/verification.h"

#include <gtest/gtest.h>

#include <istream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t morceau = tamponFichier::tailleMorceau;

// The days built around the chunk's end: their header (35 bytes), and customers of 24 bytes each
// that fill them up to there.
const std::string enTete = "Ventes du magasin pour le 06-03-12\n";
const std::string client = "1102 Luc Roy regulier 0\n";

TEST(TamponFichier, MotsAChevalSurDeuxMorceaux) {
    // "abcdefgh" from offset morceau - 3, then "xyz" in the second chunk.
    const fichierTemporaire f(std::string(morceau - 3, ' ') + "abcdefgh xyz\n");
    tamponFichier tampon;
    ASSERT_TRUE(tampon.ouvrir(f.nom()));
    std::istream flux(&tampon);
    flux >> std::ws;
    EXPECT_EQ(tampon.position(), morceau - 3);
    // The look at the next word reads on into the next chunk and consumes nothing.
    EXPECT_EQ(tampon.devant(8), "abcdefgh");
    EXPECT_EQ(tampon.devant(20), "abcdefgh xyz\n");
    EXPECT_EQ(tampon.position(), morceau - 3);
    std::string mot;
    flux >> mot;
    EXPECT_EQ(mot, "abcdefgh");
    EXPECT_EQ(tampon.position(), morceau + 5);
    flux >> mot;
    EXPECT_EQ(mot, "xyz");
    EXPECT_EQ(tampon.position(), morceau + 9);
    EXPECT_EQ(tampon.devant(5), "\n");
    flux >> mot;
    EXPECT_TRUE(flux.fail());
    EXPECT_EQ(tampon.devant(5), "");
}

// The checker reads the whitespace and the words in place in the chunk: a word and the
// whitespace before it at every place around the end of the first chunk (where the look at the
// previous word has already read on into the next one), the line ends before them counted
// across it, and runs of whitespace longer than that look, which the checker itself follows
// across the chunk's end: one that crosses it and one that ends there. The day: its header (35
// bytes), customers of 24 bytes each, at least minimum bytes of padding (spaces that end the last
// of them, or empty lines), then a customer whose status is in capitals, at column 14 of its line,
// its first byte at offset morceau + decalage.
TEST(TamponFichier, LeVerificateurCompteLesLignesEtLesColonnesAuBordDuMorceau) {
    struct place {
        int decalage;
        std::size_t minimum;
    };
    std::vector<place> places;
    for (int decalage = -6; decalage <= 3; ++decalage) {
        places.push_back({decalage, 0});
    }
    // At 13 the customer's line starts at the chunk's end.
    for (const int decalage : {12, 13, 14, 20, 60, 100, 140}) {
        places.push_back({decalage, 150});
    }
    for (const bool lignesVides : {false, true}) {
        for (const place& p : places) {
            SCOPED_TRACE(std::to_string(p.decalage) +
                         (lignesVides ? " lignes vides " : " espaces ") +
                         std::to_string(p.minimum));
            const std::size_t debutLigne = morceau + p.decalage - 13;
            const std::size_t clients =
                (debutLigne - enTete.size() - p.minimum) / client.size() - 1;
            const std::size_t remplissage = debutLigne - enTete.size() - clients * client.size();
            std::string texte = enTete;
            for (std::size_t i = 0; i < clients; ++i) {
                texte += client;
            }
            // Line 2 + clients is the last customer's when the padding is spaces, else the
            // first empty line.
            std::size_t ligne = 2 + clients;
            if (lignesVides) {
                texte += std::string(remplissage, '\n');
                ligne += remplissage;
            } else {
                texte.insert(texte.size() - 1, std::string(remplissage, ' '));
            }
            texte += "1103 Ann Roy VIP 0\n";
            ASSERT_EQ(texte.find("VIP"), morceau + p.decalage);
            const fichierTemporaire f(texte);
            std::ostringstream diagnostics;
            verification v(f.nom(), diagnostics);
            v.verifier();
            EXPECT_EQ(diagnostics.str(),
                      f.nom() + ":" + std::to_string(ligne) +
                          ":14: attention: statut \"VIP\": seul \"vip\", en minuscules, donne le "
                          "rabais; ce client sera facture comme non-membre, sans rabais\n");
            EXPECT_EQ(v.factures, static_cast<std::int32_t>(clients + 1));
        }
    }
}

// A word that the checker tells once its record has been read on past the chunk's end: an
// article's description too long, well inside the chunk, then its quantity and price near or
// across the end. The description's first byte is at offset morceau - avant; the article line
// follows the customers of the day above and a customer who announces it, and customers follow
// it past the end.
TEST(TamponFichier, LeVerificateurCiteUnMotLuAvantLeBordDuMorceau) {
    const std::string annonce = "1103 Ann Roy vip 1\n";
    const std::string debutArticle = "  4410 ";
    for (const std::size_t avant : {200, 90, 70, 67, 66, 65, 60, 40, 25, 24, 22, 10, 1}) {
        SCOPED_TRACE(avant);
        const std::size_t debutMot = morceau - avant;
        const std::size_t avantAnnonce = debutMot - debutArticle.size() - annonce.size();
        const std::size_t clients = (avantAnnonce - enTete.size()) / client.size() - 1;
        std::string texte = enTete;
        for (std::size_t i = 0; i < clients; ++i) {
            texte += client;
        }
        // Spaces at the end of the last customer's line bring the article to its place.
        texte.insert(texte.size() - 1, std::string(avantAnnonce - texte.size(), ' '));
        texte += annonce + debutArticle + "tapis-de-salle-de-bain 2 24.99 s\n";
        ASSERT_EQ(texte.find("tapis"), debutMot);
        const std::size_t apres = 20;
        for (std::size_t i = 0; i < apres; ++i) {
            texte += client;
        }
        const fichierTemporaire f(texte);
        std::ostringstream diagnostics;
        verification v(f.nom(), diagnostics);
        v.verifier();
        // Line 1 the header, then the customers, the announcing one, and the article.
        EXPECT_EQ(diagnostics.str(),
                  f.nom() + ":" + std::to_string(clients + 3) +
                      ":8: attention: description \"tapis-de-salle-de-bain\" de 22 caracteres: "
                      "sur la facture elle touche la quantite; 13 caracteres au plus\n");
        EXPECT_EQ(v.factures, static_cast<std::int32_t>(clients + 1 + apres));
    }
}

// Two customers, the Windows end-of-file byte, then a third customer.
const std::string avecCtrlZ = "Ventes du magasin pour le 06-03-12\n"
                              "1021 Jean Tremblay vip 1\n"
                              "  4410 chandail 2 24.99 s\n"
                              "1045 Marie Gagnon membre 1\n"
                              "  7015 bougie 4 3.25 s\n"
                              "\x1a\n"
                              "1102 Luc Roy regulier 1\n"
                              "  3301 parapluie 1 14.99 n\n";

TEST(TamponFichier, CtrlZArreteLeRapportEtLeVerificateurAuMemeEndroit) {
    const fichierTemporaire f(avecCtrlZ);
    std::ostringstream console;
    fichier entree(console);
    ASSERT_TRUE(entree.ouvrir(f.nom()));
    // The walk as a report makes it, with no step of its own.
    etapes rapport;
    const std::int32_t factures = parcourir(entree, rapport);

    std::ostringstream diagnostics;
    verification v(f.nom(), diagnostics);
    v.verifier();
    EXPECT_EQ(v.factures, factures);
    EXPECT_EQ(factures, 2);
    const std::string texte = diagnostics.str();
#ifdef _WIN32
    // The text ends at Ctrl-Z: a normal end.
    EXPECT_EQ(texte, "");
#else
    // An ordinary byte, read as a customer number, and never printed as it is.
    EXPECT_NE(texte.find(":6:1: erreur: \"\\x1A\" au lieu du numero du client"), std::string::npos)
        << texte;
    EXPECT_EQ(texte.find('\x1a'), std::string::npos);
#endif
}

} // namespace
