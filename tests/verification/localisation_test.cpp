// The lines that follow a record, read again from an offset of the reader's buffer: their words,
// how many there are, blank lines, line ends of two bytes, and the end of the text.

#include "lecture/tamponFichier.h"
#include "outils/fichierTemporaire.h"
#include "verification/localisation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mots = std::vector<std::string>;

TEST(Localisation, LignesDepuisUnePosition) {
    const std::string longMot(100, 'w');
    // Line 3 starts at offset 27: 26 bytes of line 1 and the empty line 2.
    const fichierTemporaire f("1021 Jean Tremblay vip 2\r\n\n  4410\tchandail 2 24.99 s\n" +
                              longMot + " 2 3 4 5 6 7 8 9 10\n7015 bougie");
    tamponFichier tampon;
    ASSERT_TRUE(tampon.ouvrir(f.nom()));
    localisation l(tampon);
    mots lus;
    std::size_t nombre = 99;
    ASSERT_TRUE(l.ligneSuivante(lus, nombre));
    EXPECT_EQ(lus, (mots{"1021", "Jean", "Tremblay", "vip", "2"}));
    EXPECT_EQ(nombre, 5u);
    ASSERT_TRUE(l.ligneSuivante(lus, nombre));
    EXPECT_EQ(nombre, 0u);
    EXPECT_TRUE(lus.empty());
    ASSERT_TRUE(l.ligneSuivante(lus, nombre));
    EXPECT_EQ(lus, (mots{"4410", "chandail", "2", "24.99", "s"}));
    // Eight words kept of ten, each cut to 64 bytes.
    ASSERT_TRUE(l.ligneSuivante(lus, nombre));
    EXPECT_EQ(nombre, 10u);
    EXPECT_EQ(lus, (mots{std::string(64, 'w'), "2", "3", "4", "5", "6", "7", "8"}));
    // The last line has no line end.
    ASSERT_TRUE(l.ligneSuivante(lus, nombre));
    EXPECT_EQ(lus, (mots{"7015", "bougie"}));
    EXPECT_FALSE(l.ligneSuivante(lus, nombre));

    // Back to line 3, then at the very end.
    l.allerA(27);
    ASSERT_TRUE(l.ligneSuivante(lus, nombre));
    EXPECT_EQ(lus[0], "4410");
    l.allerA(10000);
    EXPECT_FALSE(l.ligneSuivante(lus, nombre));
}

// The lines read again hold the text that the reader reads: on Windows it ends at the first
// Ctrl-Z, in the middle of a line; elsewhere Ctrl-Z is a byte of a word like any other.
TEST(Localisation, CtrlZ) {
    const fichierTemporaire f("1021 Jean\n7015 bou\x1agie 2\n\x1a 4410\n");
    tamponFichier tampon;
    ASSERT_TRUE(tampon.ouvrir(f.nom()));
    localisation l(tampon);
    mots lus;
    std::size_t nombre = 99;
    ASSERT_TRUE(l.ligneSuivante(lus, nombre));
    EXPECT_EQ(lus, (mots{"1021", "Jean"}));
    ASSERT_TRUE(l.ligneSuivante(lus, nombre));
#ifdef _WIN32
    EXPECT_EQ(lus, (mots{"7015", "bou"}));
    EXPECT_EQ(nombre, 2u);
    EXPECT_FALSE(l.ligneSuivante(lus, nombre));
#else
    EXPECT_EQ(lus, (mots{"7015", "bou\x1agie", "2"}));
    ASSERT_TRUE(l.ligneSuivante(lus, nombre));
    EXPECT_EQ(lus, (mots{"\x1a", "4410"}));
    EXPECT_FALSE(l.ligneSuivante(lus, nombre));
#endif
}

} // namespace
