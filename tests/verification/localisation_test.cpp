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

// A file's lines, read again from its start.
struct lignesDe {
    explicit lignesDe(const std::string& texte) : fichier(texte) {}
    bool ouvrir() { return tampon.ouvrir(fichier.nom()); }
    // The next line's words into lus, their count into nombre.
    bool suivante() { return l.ligneSuivante(lus, nombre); }

    const fichierTemporaire fichier;
    tamponFichier tampon;
    localisation l{tampon};
    mots lus;
    std::size_t nombre = 99;
};

TEST(Localisation, LignesDepuisUnePosition) {
    const std::string longMot(100, 'w');
    // Line 3 starts at offset 27: 26 bytes of line 1 and the empty line 2.
    lignesDe t("1021 Jean Tremblay vip 2\r\n\n  4410\tchandail 2 24.99 s\n" + longMot +
               " 2 3 4 5 6 7 8 9 10\n7015 bougie");
    ASSERT_TRUE(t.ouvrir());
    ASSERT_TRUE(t.suivante());
    EXPECT_EQ(t.lus, (mots{"1021", "Jean", "Tremblay", "vip", "2"}));
    EXPECT_EQ(t.nombre, 5u);
    ASSERT_TRUE(t.suivante());
    EXPECT_EQ(t.nombre, 0u);
    EXPECT_TRUE(t.lus.empty());
    ASSERT_TRUE(t.suivante());
    EXPECT_EQ(t.lus, (mots{"4410", "chandail", "2", "24.99", "s"}));
    // Eight words kept of ten, each cut to 64 bytes.
    ASSERT_TRUE(t.suivante());
    EXPECT_EQ(t.nombre, 10u);
    EXPECT_EQ(t.lus, (mots{std::string(64, 'w'), "2", "3", "4", "5", "6", "7", "8"}));
    // The last line has no line end.
    ASSERT_TRUE(t.suivante());
    EXPECT_EQ(t.lus, (mots{"7015", "bougie"}));
    EXPECT_FALSE(t.suivante());

    // Back to line 3, then at the very end.
    t.l.allerA(27);
    ASSERT_TRUE(t.suivante());
    EXPECT_EQ(t.lus[0], "4410");
    t.l.allerA(10000);
    EXPECT_FALSE(t.suivante());
}

// The lines read again hold the text that the reader reads: on Windows it ends at the first
// Ctrl-Z, in the middle of a line; elsewhere Ctrl-Z is a byte of a word like any other.
TEST(Localisation, CtrlZ) {
    lignesDe t("1021 Jean\n7015 bou\x1agie 2\n\x1a 4410\n");
    ASSERT_TRUE(t.ouvrir());
    ASSERT_TRUE(t.suivante());
    EXPECT_EQ(t.lus, (mots{"1021", "Jean"}));
    ASSERT_TRUE(t.suivante());
#ifdef _WIN32
    EXPECT_EQ(t.lus, (mots{"7015", "bou"}));
    EXPECT_EQ(t.nombre, 2u);
    EXPECT_FALSE(t.suivante());
#else
    EXPECT_EQ(t.lus, (mots{"7015", "bou\x1agie", "2"}));
    ASSERT_TRUE(t.suivante());
    EXPECT_EQ(t.lus, (mots{"\x1a", "4410"}));
    EXPECT_FALSE(t.suivante());
#endif
}

} // namespace
