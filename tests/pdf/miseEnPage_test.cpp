// The invoice file cut into pages: a form feed ends a page, a full page continues on the next,
// CRLF is a line end; and the foot of each page.

#include "pdf/miseEnPage.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using pages = std::vector<std::vector<std::string>>;

struct Texte {
    const char* nom;
    std::string texte;
    pages attendues;
};

// Pages of 3 lines, so that a few lines fill one.
const Texte textes[] = {
    {"sautDePage", "a\nb\n\f\nc\n", {{"a", "b"}, {"c"}}},
    {"crlf", "a\r\nb\r\n\f\r\nc\r\n", {{"a", "b"}, {"c"}}},
    {"retourSeulGarde", "a\rb\nc\r", {{"a\rb", "c\r"}}},
    {"lignesVidesGardees", "a\n\n\nb\n", {{"a", "", ""}, {"b"}}},
    {"pagePleineContinue", "1\n2\n3\n4\n5\n6\n7\n", {{"1", "2", "3"}, {"4", "5", "6"}, {"7"}}},
    {"pagePleinePuisSaut", "1\n2\n3\n\f\n4\n", {{"1", "2", "3"}, {"4"}}},
    {"sautFinal", "a\n\f\n", {{"a"}}},
    {"sansFinDeLigne", "a\nb", {{"a", "b"}}},
    {"sautAuMilieuDUneLigne", "a\fb\n", {{"a"}, {"b"}}},
    {"deuxSauts", "a\n\f\n\f\nb\n", {{"a"}, {}, {"b"}}},
    {"vide", "", {{}}},
};

class MiseEnPage : public ::testing::TestWithParam<Texte> {};

TEST_P(MiseEnPage, Pages) {
    std::istringstream texte(GetParam().texte);
    pages faites;
    EXPECT_TRUE(mettreEnPages(texte, 3, [&](const std::vector<std::string>& p) {
        faites.push_back(p);
    }));
    EXPECT_EQ(faites, GetParam().attendues);
}

INSTANTIATE_TEST_SUITE_P(Cas, MiseEnPage, ::testing::ValuesIn(textes),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(PiedDePage, DateAGauchePageAuBordDroit) {
    EXPECT_EQ(piedDePage("06-03-12", 1, 13, 30), "06-03-12          page 1 de 13");
    // A UTF-8 date takes one column per character.
    EXPECT_EQ(piedDePage("\xc3\xa9t\xc3\xa9", 2, 2, 20), "\xc3\xa9t\xc3\xa9      page 2 de 2");
    // Too long for the line: two spaces, nothing cut.
    EXPECT_EQ(piedDePage("un-tres-long-jour", 1, 1, 20), "un-tres-long-jour  page 1 de 1");
}

} // namespace
