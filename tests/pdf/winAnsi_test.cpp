// A line of the invoice file in the PDF font's encoding: 8-bit words kept, UTF-8 words decoded,
// one byte per column either way, "?" for what the encoding lacks.

#include "pdf/winAnsi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Ligne {
    const char* nom;
    std::string texte;
    std::string attendu;
};

const Ligne lignes[] = {
    {"ascii", "    4410    chandail      2", "    4410    chandail      2"},
    {"utf8", "th\xc3\xa9i\xc3\xa8re       1", "th\xe9i\xe8re       1"},
    {"latin1", "Caf\xe9 cr\xe8me", "Caf\xe9 cr\xe8me"},
    {"windows1252", "\x80 co\xfbt \x9c", "\x80 co\xfbt \x9c"},
    {"octetsSansCaractere", "a\x81 \x8d\x8f\x90\x9d", "a? ????"},
    {"controles", "a\x01z \x7f \x1b", "a?z ? ?"},
    // Each word on its own: a UTF-8 name beside a Latin-1 description.
    {"motsDEncodagesDifferents", "H\xc3\xa9l\xc3\xa8ne  Caf\xe9", "H\xe9l\xe8ne  Caf\xe9"},
    {"utf8HorsDuLatin1", "5\xe2\x82\xac \xc5\x93uf \xe2\x80\x99 \xc5\xb8", "5\x80 \x9cuf \x92 \x9f"},
    {"utf8SansCaractereDansLaPolice", "a\xf0\x9f\x8d\xb5 \xe2\x88\x9e \xc4\x9b", "a? ? ?"},
    {"utf8ControleC1", "a\xc2\x85", "a?"},
    {"utf8EspaceInsecable", "1\xc2\xa0" "000", "1\xa0" "000"},
    {"utf8Coupe", "th\xc3\xa9i\xc3", "th\xc3\xa9i\xc3"},
    {"blancs", "  a   b  ", "  a   b  "},
    {"vide", "", ""},
};

class WinAnsi : public ::testing::TestWithParam<Ligne> {};

TEST_P(WinAnsi, UnOctetParColonne) {
    EXPECT_EQ(winAnsi(GetParam().texte), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(Cas, WinAnsi, ::testing::ValuesIn(lignes),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
