#include "commun/utf8.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

struct casTexte {
    const char* nom;
    std::string texte;
    bool etendu;
    std::size_t colonnes;
};

// Each row: a word as the sales file may hold it, whether it is taken as UTF-8, and its columns.
const casTexte textes[] = {
    {"vide", "", false, 0},
    {"ascii", "Theiere", false, 7},
    {"deuxOctets", "th\xc3\xa9i\xc3\xa8re", true, 7},
    {"troisOctets", "5\xe2\x82\xac", true, 2},              // 5 and the euro sign
    {"quatreOctets", "a\xf0\x9f\x8d\xb5", true, 2},         // a and a teacup
    {"plusGrand", "\xf4\x8f\xbf\xbf", true, 1},             // U+10FFFF
    {"latin1", "Caf\xe9", false, 4},
    {"windows1252", "\x80 co\xfbt", false, 6},              // euro and u circumflex, 8-bit
    {"coupeEnFin", "th\xc3\xa9i\xc3", false, 6},
    {"coupeAuMilieu", "th\xc3i\xc3\xa8re", false, 8},
    {"suiteSeule", "a\x80z", false, 3},
    {"troncatureQuatre", "\xf0\x9f\x8d", false, 3},
    {"surlongDeux", "\xc0\xaf", false, 2},                  // overlong "/"
    {"surlongTrois", "\xe0\x80\xaf", false, 3},
    {"surlongQuatre", "\xf0\x80\x80\xaf", false, 4},
    {"surrogat", "\xed\xa0\x80", false, 3},
    {"auDela", "\xf4\x90\x80\x80", false, 4},               // past U+10FFFF
    {"octetF5", "\xf5\x80\x80\x80", false, 4},
    {"melange", "\xc3\xa9\xe9", false, 3},                  // UTF-8 then an 8-bit byte
};

class Utf8 : public ::testing::TestWithParam<casTexte> {};

TEST_P(Utf8, SaysHowATextIsCounted) {
    const casTexte& c = GetParam();
    EXPECT_EQ(utf8::etendu(c.texte), c.etendu);
    EXPECT_EQ(utf8::colonnes(c.texte), c.colonnes);
}

INSTANTIATE_TEST_SUITE_P(Cas, Utf8, ::testing::ValuesIn(textes),
                         [](const auto& info) { return std::string(info.param.nom); });

// A byte of 80 or more anywhere in a word of any length up to several blocks of eight makes it
// not ASCII; the same word without it is.
TEST(Utf8Ascii, FindsAHighByteAtEveryPlace) {
    for (std::size_t n = 0; n <= 40; ++n) {
        const std::string mot(n, 'a');
        EXPECT_TRUE(utf8::ascii(mot)) << n;
        for (std::size_t i = 0; i < n; ++i) {
            for (const char haut : {'\x80', '\xff', '\xc3'}) {
                std::string avecHaut = mot;
                avecHaut[i] = haut;
                EXPECT_FALSE(utf8::ascii(avecHaut)) << "longueur " << n << ", octet " << i;
            }
        }
    }
}

} // namespace
