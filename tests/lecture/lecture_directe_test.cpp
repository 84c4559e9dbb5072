// The reader's direct reads against the standard extractions. The reader reads words, integers
// and amounts straight from the file buffer; a plain file stream read with the standard
// extractions is the reference. After every read both must agree on the value, the validity,
// the stream state, the console text and the next character of the file.

#include "lecture/fichier.h"
#include "outils/fichierTemporaire.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <type_traits>
#include <utility>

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

// The reference: a plain file stream read with the standard extractions, and the reader's rules
// on top (a failed read leaves its zero value, prints its line and clears the validity).
struct Reference {
    std::ifstream entree;
    bool valide = false;
    std::ostringstream console;

    bool ouvrir(const std::string& nom) {
        entree.open(nom);
        valide = entree && !std::ifstream::traits_type::eq_int_type(
                               entree.peek(), std::ifstream::traits_type::eof());
        return valide;
    }
    bool estValide() const { return valide; }
    bool eof() const { return entree.eof(); }
    bool fail() const { return entree.fail(); }
    bool bad() const { return entree.bad(); }
    std::streambuf* rdbuf() const { return entree.rdbuf(); }
    void clear() { entree.clear(); }

    template <typename T> Reference& operator>>(T& cible) {
        static_cast<std::istream&>(entree) >> cible;
        if (entree.fail()) {
            cible = T{};
            valide = false;
            console << "erreur 1"
                    << (std::is_same_v<T, std::string>    ? " attendu serie de charactere"
                        : std::is_same_v<T, std::int32_t> ? " attendu entier"
                        : std::is_same_v<T, float>        ? " attendu naturel"
                                                          : " attendu charactere")
                    << '\n';
        }
        return *this;
    }
};

struct Lecteur {
    std::ostringstream console;
    fichier entree{console};
};

std::string texteConsole(const Lecteur& l) { return l.console.str(); }
std::string texteConsole(const Reference& r) { return r.console.str(); }
fichier& lecteur(Lecteur& l) { return l.entree; }
Reference& lecteur(Reference& r) { return r; }
// The buffer the reads go through, the reader's own or one installed on it.
std::streambuf& tamponDe(fichier& f) { return *static_cast<std::istream&>(f).rdbuf(); }
std::streambuf& tamponDe(Reference& r) { return *r.rdbuf(); }

// A stream buffer that hands its characters one at a time and keeps no get area, as a stream
// buffer may: the reader, which reads a buffer's get area in place, must then read through it.
class UnParUn : public std::streambuf {
public:
    explicit UnParUn(std::string texte) : texte(std::move(texte)) {}

protected:
    int_type underflow() override {
        return i < texte.size() ? traits_type::to_int_type(texte[i]) : traits_type::eof();
    }
    int_type uflow() override {
        return i < texte.size() ? traits_type::to_int_type(texte[i++]) : traits_type::eof();
    }

private:
    std::string texte;
    std::size_t i = 0;
};

// One read of the given kind (m word, i integer, f amount, c character) into a target that holds
// something else first, then everything the reader shows after it.
template <typename L> std::string lire(L& l, char genre) {
    auto& entree = lecteur(l);
    std::string valeur;
    switch (genre) {
    case 'm': {
        std::string mot = "ancien";
        entree >> mot;
        valeur = "mot [" + lisible(mot) + "]";
        break;
    }
    case 'i': {
        std::int32_t entier = 77;
        entree >> entier;
        valeur = "entier " + std::to_string(entier);
        break;
    }
    case 'f': {
        float reel = 7.5F;
        entree >> reel;
        char bits[16];
        std::snprintf(bits, sizeof bits, "%08X",
                      static_cast<unsigned>(std::bit_cast<std::uint32_t>(reel)));
        valeur = "reel " + std::string(bits);
        break;
    }
    default: {
        char caractere = 'z';
        entree >> caractere;
        valeur = "caractere [" + lisible(std::string(1, caractere)) + "]";
        break;
    }
    }
    const int suivant = tamponDe(entree).sgetc();
    return valeur + " valide " + std::to_string(entree.estValide()) + " eof " +
           std::to_string(entree.eof()) + " fail " + std::to_string(entree.fail()) + " bad " +
           std::to_string(entree.bad()) + " suivant " + std::to_string(suivant) + " console [" +
           lisible(texteConsole(l)) + "]";
}

// Reads the content with the reader and with the reference, the kinds of the reads in order.
// With effacer, the stream state is cleared after a failed read so that the rest of the file is
// read as well.
// With unParUn, the reader reads through a buffer without a get area instead of its file's.
void comparer(const std::string& contenu, const std::string& lectures, bool effacer,
              bool unParUn = false) {
    SCOPED_TRACE("contenu [" + lisible(contenu) + "] lectures " + lectures);
    const fichierTemporaire vente(contenu);
    const std::string nom = vente.nom();
    Lecteur direct;
    Reference standard;
    // The characters as a file stream gives them (on Windows, without the CR of each CRLF).
    std::ifstream texte(nom);
    UnParUn sansZone(std::string(std::istreambuf_iterator<char>(texte), {}));

    const bool ouvert = direct.entree.ouvrir(nom);
    ASSERT_EQ(standard.ouvrir(nom), ouvert);
    if (unParUn) {
        static_cast<std::istream&>(direct.entree).rdbuf(&sansZone);
    }
    // The messages of the opening are another test's.
    direct.console.str("");
    for (std::size_t i = 0; i < lectures.size(); ++i) {
        SCOPED_TRACE("lecture " + std::to_string(i + 1));
        ASSERT_EQ(lire(direct, lectures[i]), lire(standard, lectures[i]));
        if (effacer && direct.entree.fail()) {
            direct.entree.clear();
            standard.clear();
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
    // A price written with "+" takes another way than the unsigned one: its rounding, as hard as
    // the unsigned ones above, and its limits.
    {"PrixAvecPlus",
     "+5.25 +0.1 +2.675 +17.50 +16777217 +16777217.000001 +1.00000005960464477539062500001 "
     "+3.4028235677973366e38 +7.0065e-46 +1e39 +1.5e\n",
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

TEST_P(LectureDirecteCas, CommeLesExtractionsStandardSansZoneDeLecture) {
    comparer(GetParam().contenu, GetParam().lectures, true, true);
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

// Amounts as the clerk writes them, from one to nine digits with the point anywhere, some with a
// sign: the reader works the short ones out itself, and must round them as the standard
// conversion does, also where seven digits end and the next one no longer fits in float's 24
// bits.
TEST(LectureDirecte, PrixAuHasardCommeLesExtractionsStandard) {
    std::mt19937 hasard(20261212);
    std::string contenu;
    for (int i = 0; i < 4000; ++i) {
        std::string chiffres(1 + hasard() % 9, '0');
        for (char& c : chiffres) {
            c = static_cast<char>('0' + hasard() % 10);
        }
        if (hasard() % 4 != 0) {
            chiffres.insert(hasard() % (chiffres.size() + 1), 1, '.');
        }
        const char* const signes[] = {"-", "+", "", "", "", "", "", "", "", ""};
        contenu += signes[hasard() % 10] + chiffres + (i % 8 == 7 ? "\n" : " ");
    }
    comparer(contenu, std::string(4000, 'f'), true);
}

} // namespace
