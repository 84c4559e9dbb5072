#include "lecture/fichier.h"
#include "outils/fichierTemporaire.h"
#include "outils/messagesLecture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path donnees = fs::path(FACTURATION_DONNEES) / "lecture";

std::string absent(const fs::path& nom) {
    return "le fichier \"" + nom.string() + "\" est absent\n";
}

std::string vide(const fs::path& nom) { return "le fichier \"" + nom.string() + "\" est vide\n"; }

// ---------------------------------------------------------------------------------------------
// Typed extractions

// The type of the expected value says what is extracted.
using Valeur = std::variant<std::string, std::int32_t, float, char>;

struct Lecture {
    Valeur attendu;
    std::string ligneConsole; // empty when the extraction succeeds
};

Lecture mot(std::string valeur) { return {std::move(valeur), ""}; }
Lecture entier(std::int32_t valeur) { return {valeur, ""}; }
Lecture reel(float valeur) { return {valeur, ""}; }
Lecture caractere(char valeur) { return {valeur, ""}; }
Lecture motRate() { return {std::string(), erreurMot}; }
Lecture entierRate() { return {std::int32_t{0}, erreurEntier}; }
Lecture reelRate() { return {0.0F, erreurReel}; }
Lecture caractereRate() { return {'\0', erreurCaractere}; }

struct CasExtraction {
    std::string nom;
    std::string contenu;
    std::vector<Lecture> lectures;
};

void PrintTo(const CasExtraction& cas, std::ostream* os) { *os << cas.nom; }

// Extracts into a target that holds something else first, so that a zero left by a failure
// is seen to be written.
Valeur extraire(fichier& entree, const Valeur& genre) {
    return std::visit(
        [&entree](const auto& modele) -> Valeur {
            using T = std::decay_t<decltype(modele)>;
            T cible;
            if constexpr (std::is_same_v<T, std::string>) {
                cible = "ancien";
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                cible = 77;
            } else if constexpr (std::is_same_v<T, float>) {
                cible = 7.5F;
            } else {
                cible = 'z';
            }
            fichier& resultat = entree >> cible;
            EXPECT_EQ(&resultat, &entree) << "the reader itself is returned, for chaining";
            return cible;
        },
        genre);
}

class Extraction : public ::testing::TestWithParam<CasExtraction> {};

TEST_P(Extraction, ValeursValiditeEtLignesDErreur) {
    const CasExtraction& cas = GetParam();
    const fichierTemporaire vente(cas.contenu);
    std::ostringstream console;
    fichier entree(console);
    ASSERT_TRUE(entree.ouvrir(vente.nom()));

    std::string consoleAttendue;
    bool valideAttendu = true;
    for (std::size_t i = 0; i < cas.lectures.size(); ++i) {
        const Lecture& lecture = cas.lectures[i];
        SCOPED_TRACE("extraction " + std::to_string(i + 1));
        const Valeur lu = extraire(entree, lecture.attendu);
        EXPECT_EQ(lu, lecture.attendu);
        // Validity is lost at the first failure and never comes back.
        valideAttendu = valideAttendu && lecture.ligneConsole.empty();
        consoleAttendue += lecture.ligneConsole;
        EXPECT_EQ(entree.estValide(), valideAttendu);
        EXPECT_EQ(console.str(), consoleAttendue);
    }
}

const CasExtraction casExtraction[] = {
    {"MotsSepares", " \tabc\tdef \n  ghi\n", {mot("abc"), mot("def"), mot("ghi")}},
    {"MotEnFinDeFichier", "abc\n", {mot("abc"), motRate()}},
    {"MotDansUnFichierDeBlancs", " \n\t\n", {motRate()}},
    {"MotSansFinDeLigne", "abc", {mot("abc")}},
    {"MotOctetsAuDela127", "caf\xE9 \xFF", {mot("caf\xE9"), mot("\xFF")}},
    {"EntiersSignes", "42 -17 +5 007\n", {entier(42), entier(-17), entier(5), entier(7)}},
    {"EntiersAuxLimites",
     "2147483647 -2147483648\n",
     {entier(2147483647), entier(-2147483647 - 1)}},
    {"EntierTropGrand", "2147483648\n", {entierRate()}},
    {"EntierTropPetit", "-2147483649\n", {entierRate()}},
    {"EntierSurDesLettres", "abc 12\n", {entierRate(), motRate(), entierRate()}},
    {"EntierSignSeul", "- 12\n", {entierRate()}},
    {"EntierEnFinDeFichier", "12\n", {entier(12), entierRate()}},
    {"EntierSansFinDeLigne", "12", {entier(12)}},
    {"EntierColleAUnMot", "12abc\n", {entier(12), mot("abc")}},
    {"Reels",
     "2.5 -0.75 3 .5 10.\n",
     {reel(2.5F), reel(-0.75F), reel(3.0F), reel(0.5F), reel(10.0F)}},
    // The point is the only decimal separator: the comma ends the number.
    {"ReelAvecVirgule", "2,5\n", {reel(2.0F), caractere(','), entier(5)}},
    {"ReelPresDuPlusGrandFloat", "3.4e38 -3.4e38\n", {reel(3.4e38F), reel(-3.4e38F)}},
    {"ReelAuDelaDesFloats", "1e39\n", {reelRate()}},
    {"ReelNegatifAuDelaDesFloats", "-1e39\n", {reelRate()}},
    // Below the smallest float the value rounds to zero: in range, so not a failure.
    {"ReelSousLePlusPetitFloat", "1e-50 1\n", {reel(0.0F), reel(1.0F)}},
    {"ReelExposantSansChiffre", "1e 5\n", {reelRate(), entierRate()}},
    {"ReelSurDesLettres", "abc\n", {reelRate(), caractereRate()}},
    {"ReelEnFinDeFichier", "2.5\n", {reel(2.5F), reelRate()}},
    {"ReelSansFinDeLigne", "2.5", {reel(2.5F)}},
    {"Caracteres",
     "  s\n\tn x\xE9",
     {caractere('s'), caractere('n'), caractere('x'), caractere('\xE9')}},
    {"CaractereEnFinDeFichier", "s \n", {caractere('s'), caractereRate()}},
    {"CaractereSansFinDeLigne", "s", {caractere('s')}},
    // CR is whitespace for every extraction: it never ends up in a word or a character.
    {"FinsDeLigneCRLF",
     "abc\r\n12\r\n2.5\r\ns\r\n",
     {mot("abc"), entier(12), reel(2.5F), caractere('s'), motRate()}},
    // After one failure every extraction fails, even those that the data would satisfy, and
    // each prints its own line.
    {"ToutEchoueApresUnEchec",
     "12 abc 7 2.5 s mot\n",
     {entier(12), entierRate(), motRate(), entierRate(), reelRate(), caractereRate(), motRate()}},
};

INSTANTIATE_TEST_SUITE_P(Lecture, Extraction, ::testing::ValuesIn(casExtraction),
                         [](const auto& info) { return info.param.nom; });

// Validity, once lost, comes back with the next successful open, and only then.
TEST(LectureValidite, RendueParUneOuvertureReussieSeulement) {
    const fs::path vente = donnees / "vente-crlf.txt";
    std::ostringstream console;
    fichier entree(console);
    ASSERT_TRUE(entree.ouvrir(vente.string()));
    std::string texte;
    std::int32_t nombre = 77;
    entree >> texte >> nombre; // fails on the second header word
    ASSERT_FALSE(entree.estValide());

    // With the stream's own error state cleared, the next extraction succeeds...
    entree.clear();
    entree >> texte;
    EXPECT_EQ(texte, "des");
    // ...but the reader stays not valid, closed as well.
    EXPECT_FALSE(entree.estValide());
    entree.fermer();
    EXPECT_FALSE(entree.is_open());
    EXPECT_FALSE(entree.estValide());

    // The next successful open clears the stream's error state too.
    EXPECT_TRUE(entree.ouvrir(vente.string()));
    EXPECT_TRUE(entree.estValide());
    entree >> texte;
    EXPECT_EQ(texte, "Rapport");
    EXPECT_TRUE(entree.estValide());
    EXPECT_EQ(console.str(), erreurEntier);
}

TEST(LectureFichierVente, FinsDeLigneCRLF) {
    std::ostringstream console;
    fichier entree(console);
    ASSERT_TRUE(entree.ouvrir((donnees / "vente-crlf.txt").string()));

    std::string entete[6];
    for (std::string& motEntete : entete) {
        entree >> motEntete;
    }
    std::int32_t noClient = 0;
    std::string prenom;
    std::string nomClient;
    std::string statut;
    std::int32_t nbLignes = 0;
    entree >> noClient >> prenom >> nomClient >> statut >> nbLignes;
    std::int32_t numero = 0;
    std::string description;
    std::int32_t quantite = 0;
    float prix = 0;
    char selection = '\0';
    entree >> numero >> description >> quantite >> prix >> selection;

    EXPECT_EQ(entete[5], "06-03-12");
    EXPECT_EQ(noClient, 1001);
    EXPECT_EQ(prenom, "Jean");
    EXPECT_EQ(nomClient, "Tremblay");
    EXPECT_EQ(statut, "vip");
    EXPECT_EQ(nbLignes, 1);
    EXPECT_EQ(numero, 17);
    EXPECT_EQ(description, "crayon");
    EXPECT_EQ(quantite, 2);
    EXPECT_EQ(prix, 2.5F);
    EXPECT_EQ(selection, 's');
    EXPECT_TRUE(entree.estValide());
    EXPECT_EQ(console.str(), "");

    // The attempt at a further customer number is how the end of the file is found.
    entree >> noClient;
    EXPECT_EQ(noClient, 0);
    EXPECT_FALSE(entree.estValide());
    EXPECT_EQ(console.str(), erreurEntier);
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

TEST(LectureOuverture, SelonLeFichier) {
    struct Cas {
        const char* nom;
        fs::path chemin;
        bool resultat;
        std::string console;
        bool ouvert;
    };
    const fs::path manquant = donnees / "manquant.txt";
    const fs::path videTxt = donnees / "vide.txt";
    const Cas table[] = {
        {"absent", manquant, false, absent(manquant), false},
        {"vide, reste ouvert", videTxt, false, vide(videTxt), true},
        {"dossier, pris pour absent", donnees, false, absent(donnees), false},
        {"blancs seulement, pas vide", donnees / "blancs.txt", true, "", true},
        {"fichier de vente", donnees / "vente-crlf.txt", true, "", true},
    };
    for (const Cas& cas : table) {
        SCOPED_TRACE(cas.nom);
        std::ostringstream console;
        fichier entree(console);
        EXPECT_EQ(entree.ouvrir(cas.chemin.string()), cas.resultat);
        EXPECT_EQ(entree.estValide(), cas.resultat);
        EXPECT_EQ(entree.is_open(), cas.ouvert);
        EXPECT_EQ(console.str(), cas.console);
    }
}

TEST(LectureOuverture, AucunMessageSurLaSortieStandard) {
    std::ostringstream console;
    std::ostringstream ecran;
    std::streambuf* const ancien = std::cout.rdbuf(ecran.rdbuf());
    {
        fichier entree(console);
        entree.ouvrir((donnees / "manquant.txt").string());
        std::int32_t nombre = 0;
        entree >> nombre;
    }
    std::cout.rdbuf(ancien);
    EXPECT_EQ(ecran.str(), "");
    EXPECT_EQ(console.str(), absent(donnees / "manquant.txt") + erreurEntier);
}

TEST(LectureOuverture, FermerUnFichierValide) {
    std::ostringstream console;
    fichier entree(console);
    ASSERT_TRUE(entree.ouvrir((donnees / "vente-crlf.txt").string()));
    entree.fermer();
    EXPECT_FALSE(entree.is_open());
    EXPECT_FALSE(entree.estValide());
    EXPECT_EQ(console.str(), "");
}

TEST(LectureOuverture, FichierVideFermePuisFichierDeVente) {
    const fs::path videTxt = donnees / "vide.txt";
    std::ostringstream console;
    fichier entree(console);
    EXPECT_FALSE(entree.ouvrir(videTxt.string()));
    entree.fermer();
    EXPECT_FALSE(entree.is_open());
    EXPECT_TRUE(entree.ouvrir((donnees / "vente-crlf.txt").string()));
    EXPECT_TRUE(entree.estValide());
    EXPECT_EQ(console.str(), vide(videTxt));
}

// A reader still open refuses to open another file, one that it could open otherwise: the open
// fails as any failed open does, with the message of every failed open, and the reader is left
// not valid.
TEST(LectureOuverture, DejaOuvertSansFermer) {
    const fs::path autre = donnees / "blancs.txt";
    std::ostringstream console;
    fichier entree(console);
    ASSERT_TRUE(entree.ouvrir(autre.string()));
    entree.fermer();
    ASSERT_TRUE(entree.ouvrir((donnees / "vente-crlf.txt").string()));
    EXPECT_FALSE(entree.ouvrir(autre.string()));
    EXPECT_FALSE(entree.estValide());
    EXPECT_EQ(console.str(), absent(autre));
}

TEST(LectureOuverture, FermerSansAvoirOuvert) {
    std::ostringstream console;
    fichier entree(console);
    entree.fermer();
    EXPECT_FALSE(entree.is_open());
    EXPECT_FALSE(entree.estValide());
    entree.fermer();
    EXPECT_FALSE(entree.estValide());
    EXPECT_EQ(console.str(), "");
}

} // namespace
