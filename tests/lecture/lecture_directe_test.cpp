// The reader's direct reads against the standard extractions. A reader in the program's usual
// state reads words, integers and amounts straight from the file buffer; a reader in any other
// state goes through the standard extractions. Two readers that read like a usual one but are
// not in its state (a locale equal in behaviour to the classic one but not the same locale, or
// a tied stream) take the standard road; after every read, all three must agree on the value,
// the validity, the stream state, the console text and the next character of the file.

#include "lecture/fichier.h"
#include "outils/fichierTemporaire.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <locale>
#include <random>
#include <sstream>
#include <string>

namespace {

using namespace std::string_literals;

// Bytes other than printable ASCII written as \xNN, so that a failure shows what was read.
std::string lisible(const std::string& octets) {
    std::string texte;
    for (const char c : octets) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && c != '\\') {
            texte += c;
        } else {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", u);
            texte += code;
        }
    }
    return texte;
}

// Reads like the classic locale (same whitespace, digits, point, no grouping) but is another
// locale, which is all the reader looks at.
std::locale localeEquivalente() {
    return std::locale(std::locale::classic(), new std::numpunct<char>);
}

TEST(LectureDirecte, LaLocaleEquivalenteNEstPasLaClassique) {
    const std::locale equivalente = localeEquivalente();
    EXPECT_FALSE(equivalente == std::locale::classic());
    const auto& ponctuation = std::use_facet<std::numpunct<char>>(equivalente);
    EXPECT_EQ(ponctuation.decimal_point(), '.');
    EXPECT_EQ(ponctuation.grouping(), "");
}

struct Lecteur {
    std::ostringstream console;
    std::ostringstream lie;
    fichier entree{console};
};

// One read of the given kind (m word, i integer, f amount, c character) into a target that holds
// something else first, then everything the reader shows after it.
std::string lire(Lecteur& l, char genre) {
    std::string valeur;
    switch (genre) {
    case 'm': {
        std::string mot = "ancien";
        l.entree >> mot;
        valeur = "mot [" + lisible(mot) + "]";
        break;
    }
    case 'i': {
        std::int32_t entier = 77;
        l.entree >> entier;
        valeur = "entier " + std::to_string(entier);
        break;
    }
    case 'f': {
        float reel = 7.5F;
        l.entree >> reel;
        char bits[16];
        std::snprintf(bits, sizeof bits, "%08X",
                      static_cast<unsigned>(std::bit_cast<std::uint32_t>(reel)));
        valeur = "reel " + std::string(bits);
        break;
    }
    default: {
        char caractere = 'z';
        l.entree >> caractere;
        valeur = "caractere [" + lisible(std::string(1, caractere)) + "]";
        break;
    }
    }
    const int suivant = l.entree.rdbuf()->sgetc();
    return valeur + " valide " + std::to_string(l.entree.estValide()) + " eof " +
           std::to_string(l.entree.eof()) + " fail " + std::to_string(l.entree.fail()) + " bad " +
           std::to_string(l.entree.bad()) + " suivant " + std::to_string(suivant) + " console [" +
           l.console.str() + "]";
}

// Reads the content with the three readers, the kinds of the reads in order. With effacer, the
// stream state is cleared after a failed read so that the rest of the file is read as well.
void comparer(const std::string& contenu, const std::string& lectures, bool effacer) {
    SCOPED_TRACE("contenu [" + lisible(contenu) + "] lectures " + lectures);
    const fichierTemporaire vente(contenu);
    const std::string nom = vente.nom();
    Lecteur direct;
    Lecteur parLaLocale;
    Lecteur parLeLien;
    parLaLocale.entree.imbue(localeEquivalente());
    parLeLien.entree.tie(&parLeLien.lie);

    const bool ouvert = direct.entree.ouvrir(nom);
    ASSERT_EQ(parLaLocale.entree.ouvrir(nom), ouvert);
    ASSERT_EQ(parLeLien.entree.ouvrir(nom), ouvert);
    for (std::size_t i = 0; i < lectures.size(); ++i) {
        SCOPED_TRACE("lecture " + std::to_string(i + 1));
        const std::string attendu = lire(parLaLocale, lectures[i]);
        const std::string obtenu = lire(direct, lectures[i]);
        ASSERT_EQ(obtenu, attendu);
        ASSERT_EQ(lire(parLeLien, lectures[i]), attendu);
        if (effacer && direct.entree.fail()) {
            direct.entree.clear();
            parLaLocale.entree.clear();
            parLeLien.entree.clear();
        }
    }
}

struct Cas {
    const char* nom;
    std::string contenu;
    std::string lectures;
};

void PrintTo(const Cas& cas, std::ostream* os) { *os << cas.nom; }

const std::string chiffres400 = [] {
    std::string texte;
    for (int i = 0; i < 400; ++i) {
        texte += static_cast<char>('0' + (i * 7 + 3) % 10);
    }
    return texte;
}();

// After a failed read the state is cleared: what a failure consumed shows in what comes next.
const Cas table[] = {
    {"EntiersSignes", "+5 -0 --5 +-1 -+2 - 7 + 8 -\n", std::string(15, 'i')},
    {"EntiersZerosEnTete", "007 -000 +00 0000000000000000000000042 00x1A 0x1A 0\n", "iiiiimimii"},
    {"EntiersLimites",
     "2147483647 2147483648 -2147483648 -2147483649 4294967296 -4294967296 "
     "9223372036854775807 9223372036854775808 -9223372036854775808 -9223372036854775809 "
     "18446744073709551616 99999999999999999999999 -99999999999999999999999\n",
     std::string(14, 'i')},
    {"EntiersColles", "12abc 12\xE9 7\0 8\x7F -\0 3.5 9e2 -x 4\xFF\n"s, "imicicicicicimicicici"},
    {"EntiersLongs",
     std::string(400, '0') + "7 " + chiffres400 + " -" + std::string(400, '0') + "2147483648 " +
         std::string(400, '0'),
     "iiii"},
    {"ReelsSignes", "+5 -0 --5 +-1 -+.5 - 7 +.e1 -\n", std::string(14, 'f')},
    {"ReelsFormes", ".5 5. . -. +. 1e 1e+ 1e- 1e-5 1E5 1e5x 1.2.3 -.5e-1 +0.0e0 .e1 e1 5e 1E+2\n",
     "ffffffffffffmfffffmfmfff"},
    {"ReelsNommes", "inf nan infinity -inf +nan NaN INF 0x1A 0x1p3 1e0x2\n",
     "fmfmfmfmfmfmfmfmfmfmf"},
    {"ReelsLimites",
     "3.4e38 3.5e38 1e39 -1e39 1e-50 1e-46 1e-45 1.4e-45 -1e-50 3.4028235e38 3.4028236e38 "
     "-3.40282357e38 1.17549435e-38 1e400 1e-400 1e99999999999999999999 0e99999 -0.0\n",
     std::string(19, 'f')},
    {"ReelsArrondis",
     "0.1 2.675 16777217 16777217.000001 1.00000005960464477539062500001 "
     "1.000000059604644775390625 3.4028235677973366e38 1.40129846e-45 7.006e-46 7.0065e-46\n",
     std::string(11, 'f')},
    {"ReelsLongs",
     chiffres400 + " " + chiffres400.substr(0, 200) + "." + chiffres400.substr(200) + " 0." +
         std::string(400, '0') + "1 1" + std::string(400, '0') + "e-400 " + std::string(400, '0') +
         "5 ." + chiffres400 + "e-5 " + chiffres400 + "e-700\n",
     std::string(8, 'f')},
    {"ReelsColles", "1.5\0 2e\xE9 -3.\xE9 4e+\0 5x 6.7.8 9,5\x7F\n"s, "fcfcfcfcfmffcfcfc"},
    {"Blancs", " \t1\r\n2\v3\f4\r5 \r\n\t-6\v\f", "iiiiiii"},
    {"BlancsEntreGenres", "\tab\r\n-2\v3.5\fx\r\n\v\f\ry\r", "mifccm"},
    {"MotsLongs",
     std::string(63, 'a') + " " + std::string(64, 'b') + "\n" + std::string(65, 'c') + "\t" +
         std::string(128, 'd') + " " + std::string(1000, 'e') + "\xE9\0f"s,
     "mmmmmm"},
    // Past the file buffer's first fill: a number and a word that straddle it.
    {"AuBordDuTampon",
     std::string(8190, ' ') + "123456.789e-2 " + std::string(8180, ' ') + "-2147483648 " +
         std::string(20000, 'w') + "\n",
     "fimm"},
    {"VideApresOuverture", "", "mifc"},
    {"BlancsSeulement", " \n\t\r\v\f", "ifmc"},
    // Without a final newline, the last token ends at the end of the file.
    {"FinSansFinDeLigneEntier", "12", "ii"},
    {"FinSansFinDeLigneSigne", "-", "ii"},
    {"FinSansFinDeLigneReel", "1.5", "ff"},
    {"FinSansFinDeLigneExposant", "1e", "ff"},
    {"FinSansFinDeLigneExposantSigne", "1e+", "ff"},
    {"FinSansFinDeLignePoint", ".", "ff"},
    {"FinSansFinDeLigneMot", "abc", "mm"},
    {"FinSansFinDeLigneCaractere", "s", "cc"},
    {"FinAvecFinDeLigne", "12\n1.5\nabc\ns\n", "ifmcifmc"},
    {"FinAvecCR", "12\r", "ii"},
};

class LectureDirecteCas : public ::testing::TestWithParam<Cas> {};

TEST_P(LectureDirecteCas, CommeLesExtractionsStandard) {
    comparer(GetParam().contenu, GetParam().lectures, true);
}

INSTANTIATE_TEST_SUITE_P(Table, LectureDirecteCas, ::testing::ValuesIn(table),
                         [](const auto& info) { return std::string(info.param.nom); });

// Small files drawn from the characters that numbers, words and whitespace are made of, read in
// random orders; the failure state kept or cleared at random.
TEST(LectureDirecte, AuHasardCommeLesExtractionsStandard) {
    const std::string alphabet = "0123456789000+-+-..eEeE \n\t\r\v\fax\0\xE9\xFF"s;
    std::mt19937 hasard(20240612);
    for (int essai = 0; essai < 3000 && !::testing::Test::HasFatalFailure(); ++essai) {
        std::string contenu(hasard() % 25, ' ');
        for (char& c : contenu) {
            c = alphabet[hasard() % alphabet.size()];
        }
        std::string lectures(1 + hasard() % 12, ' ');
        for (char& genre : lectures) {
            genre = "mifc"[hasard() % 4];
        }
        comparer(contenu, lectures, hasard() % 2 == 0);
    }
}

} // namespace
