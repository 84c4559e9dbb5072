#include "saisie/pageDeCode.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

namespace {

using terminal::encodage;

struct casVentes {
    const char* nom;
    std::string texte;
    std::size_t bloc; // read in blocks of this many bytes
    encodage attendu;
};

const std::string enTete = "06-03-12\n";

// Each row: a sales file's text, the blocks it is read in, and the console's encoding for it.
// The small blocks put a sequence across a block's end, where reading it must not cut it.
const casVentes cas[] = {
    {"vide", "", 64, encodage::windows1252},
    {"ascii", enTete + "Tremblay Paul 3\n", 64, encodage::windows1252},
    {"utf8", enTete + "Tremblay H\xc3\xa9l\xc3\xa8ne 3\n", 64, encodage::utf8},
    {"latin1", enTete + "Tremblay H\xe9l\xe8ne 3\n", 64, encodage::windows1252},
    {"windows1252", enTete + "Th\xe9i\xe8re 5\x80\n", 64, encodage::windows1252},
    // One 8-bit word makes the file 8-bit, wherever it stands.
    {"utf8PuisLatin1", enTete + "H\xc3\xa9l\xc3\xa8ne Caf\xe9\n", 64, encodage::windows1252},
    {"latin1PuisUtf8", enTete + "Caf\xe9 H\xc3\xa9l\xc3\xa8ne\n", 64, encodage::windows1252},
    {"latin1ApresUnBloc", enTete + "H\xc3\xa9l\xc3\xa8ne " + std::string(200, 'a') + "Caf\xe9",
        16, encodage::windows1252},
    {"coupeEnFin", enTete + "H\xc3\xa9l\xc3", 64, encodage::windows1252},
    {"coupeEnFinDeBloc", "H\xc3\xa9l\xc3", 5, encodage::windows1252},
    {"suiteSeule", enTete + "a\x80z", 64, encodage::windows1252},
    // 9 bytes of header, then a sequence that the 10-byte block's end cuts after its first byte.
    {"deuxOctetsACheval", enTete + "\xc3\xa9t\xc3\xa9", 10, encodage::utf8},
    {"quatreOctetsACheval", enTete + "a\xf0\x9f\x8d\xb5", 12, encodage::utf8},
    {"aChevalPuisInvalide", enTete + "\xc3\x28", 10, encodage::windows1252},
    {"octetSeulParBloc", "th\xc3\xa9i\xc3\xa8re", 1, encodage::utf8},
    {"blocPileSurLaFin", "\xc3\xa9t\xc3\xa9", 5, encodage::utf8},
};

class EncodageDesVentes : public testing::TestWithParam<casVentes> {};

TEST_P(EncodageDesVentes, SuitLesMotsDuFichier) {
    const casVentes& c = GetParam();
    std::istringstream ventes(c.texte);
    EXPECT_EQ(encodageDesVentes(ventes, c.bloc), c.attendu);
}

INSTANTIATE_TEST_SUITE_P(Cas, EncodageDesVentes, testing::ValuesIn(cas),
    [](const testing::TestParamInfo<casVentes>& i) { return std::string(i.param.nom); });

} // namespace
