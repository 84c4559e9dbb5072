#include "saisie/console.h"
#include "saisie/saisie.h"

#include <gtest/gtest.h>

#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The prompts look at the process's real standard input: on a terminal they empty the terminal's
// queue and the pause waits for a key there, which from a background job stops the whole process
// group (SIGTTOU) and otherwise eats the keys of whoever runs the tests. For the length of a test,
// standard input is the null device, so the prompts take their script from std::cin however the
// suite was started.
class EntreeStandardNulle {
public:
    EntreeStandardNulle() : ancienne(dup(STDIN_FILENO)) {
        const int nul = open("/dev/null", O_RDONLY);
        if (nul > STDIN_FILENO) {
            dup2(nul, STDIN_FILENO);
            close(nul);
        }
    }
    ~EntreeStandardNulle() {
        if (ancienne >= 0) {
            dup2(ancienne, STDIN_FILENO);
            close(ancienne);
        } else {
            close(STDIN_FILENO); // it was closed before
        }
    }
    EntreeStandardNulle(const EntreeStandardNulle&) = delete;
    EntreeStandardNulle& operator=(const EntreeStandardNulle&) = delete;

private:
    int ancienne;
};

// The prompts talk to std::cin and std::cout: each test gives them a script of keys and a screen
// of its own, and the real console is given back afterwards.
class SaisieConsole : public ::testing::Test {
protected:
    void SetUp() override {
        ancienClavier = std::cin.rdbuf(&clavier);
        ancienEcran = std::cout.rdbuf(&ecran);
    }
    void TearDown() override {
        std::cin.rdbuf(ancienClavier);
        std::cin.clear();
        std::cout.rdbuf(ancienEcran);
    }

    // A new buffer swapped in rather than str(): GCC 12 warns wrongly (-Wrestrict) on str() with
    // a short constant, on the Windows build.
    void taper(const std::string& touches) {
        std::stringbuf script(touches, std::ios::in);
        clavier.swap(script);
    }
    // What is left of the script for the next read.
    std::string resteAuClavier() {
        return {std::istreambuf_iterator<char>(&clavier), std::istreambuf_iterator<char>()};
    }

    std::stringbuf clavier{std::ios::in};
    std::stringbuf ecran{std::ios::out};

private:
    EntreeStandardNulle entreeNulle;
    std::streambuf* ancienClavier = nullptr;
    std::streambuf* ancienEcran = nullptr;
};

const std::string question = "voulez-vous faire un autre rapport? (o/n)";

std::string repeter(const std::string& texte, int fois) {
    std::string resultat;
    for (int i = 0; i < fois; ++i) {
        resultat += texte;
    }
    return resultat;
}

// ---------------------------------------------------------------------------------------------
// saisie<bool>

TEST_F(SaisieConsole, OuiNonSelonLesTouchesTapees) {
    struct Cas {
        const char* touches;
        bool reponse;
        int questionsPosees;
        const char* reste;
    };
    const Cas table[] = {
        {"o", true, 1, ""},
        {"O", true, 1, ""},
        {"n", false, 1, ""},
        {"N", false, 1, ""},
        // Only the first character of the answer's line counts; the rest stays pending.
        {"Oui\n", true, 1, "ui\n"},
        {"non\n", false, 1, "on\n"},
        {"o\r\n", true, 1, "\r\n"},
        // On a script nothing typed ahead is discarded: x, then its newline, are refused.
        {"x\nn", false, 3, ""},
        {" o\n", true, 2, "\n"},
        {"\to", true, 2, ""},
        // A CR before LF belongs to the line end: refused once, as one newline.
        {"\r\nn", false, 2, ""},
        {"\r\n\r\no", true, 3, ""},
        // A CR alone is a character of its own.
        {"\rn", false, 2, ""},
        {"\xE9o", true, 2, ""},
        {"\xFFn", false, 2, ""},
        {"\x80\x9F\xC9o", true, 4, ""},
        // Once the input has ended no answer can come: no, without asking again.
        {"", false, 1, ""},
        {"x", false, 2, ""},
        {"\r", false, 2, ""},
        {"\xFF", false, 2, ""},
        {"x\n", false, 3, ""},
    };
    for (const Cas& cas : table) {
        SCOPED_TRACE(::testing::PrintToString(std::string(cas.touches)));
        taper(cas.touches);
        ecran.str("");
        saisie<bool> voulezContinuer(question, 'o', 'n');
        EXPECT_EQ(voulezContinuer.demander(), cas.reponse);
        EXPECT_EQ(ecran.str(), repeter(question + "\n", cas.questionsPosees));
        EXPECT_EQ(resteAuClavier(), cas.reste);
        std::cin.clear();
    }
}

TEST_F(SaisieConsole, UnEtatDErreurLaisseParUneLectureNEmpechePasLaReponse) {
    taper("o");
    std::cin.setstate(std::ios::eofbit | std::ios::failbit);
    saisie<bool> voulezContinuer(question, 'o', 'n');
    EXPECT_TRUE(voulezContinuer.demander());
    EXPECT_EQ(ecran.str(), question + "\n");
}

// The keys are given in either case and compared in upper case with the first character typed;
// a byte above 127 has no case here and can be a key too.
TEST_F(SaisieConsole, LesTouchesDansLesDeuxCasses) {
    struct Cas {
        char oui;
        char non;
        const char* touches;
        bool reponse;
        int questionsPosees;
    };
    const Cas table[] = {
        {'O', 'N', "o", true, 1},
        {'O', 'N', "n", false, 1},
        {'1', '?', "?", false, 1},
        {'1', '?', "x1", true, 2},
        {'\xE9', 'n', "e\xE9", true, 2},
        {'\xE9', '\xFF', "\xC9\xFF", false, 2},
    };
    for (const Cas& cas : table) {
        SCOPED_TRACE(::testing::PrintToString(std::string{cas.oui, cas.non}) + " " +
                     ::testing::PrintToString(std::string(cas.touches)));
        taper(cas.touches);
        ecran.str("");
        saisie<bool> invite("?", cas.oui, cas.non);
        EXPECT_EQ(invite.demander(), cas.reponse);
        EXPECT_EQ(ecran.str(), repeter("?\n", cas.questionsPosees));
        std::cin.clear();
    }
}

// ---------------------------------------------------------------------------------------------
// saisie<void>

TEST_F(SaisieConsole, PauseJusquALaFinDeLigne) {
    const std::string message = "appuyer sur une touche pour terminer";
    struct Cas {
        const char* touches;
        const char* reste;
    };
    const Cas table[] = {
        {"\n", ""},
        {"\nsuite\n", "suite\n"},
        {"abc\nsuite\n", "suite\n"},
        {"\r\nsuite", "suite"},
        {"a\rb\nsuite", "suite"},
        {"sans fin de ligne", ""},
        // The input has ended: no wait.
        {"", ""},
    };
    for (const Cas& cas : table) {
        SCOPED_TRACE(::testing::PrintToString(std::string(cas.touches)));
        taper(cas.touches);
        ecran.str("");
        saisie<void> pause(message);
        EXPECT_TRUE(pause.demander());
        // The message stays on the cursor's line.
        EXPECT_EQ(ecran.str(), message);
        EXPECT_EQ(resteAuClavier(), cas.reste);
        std::cin.clear();
    }
}

TEST_F(SaisieConsole, PauseApresUneLectureEchouee) {
    taper("\nsuite");
    std::cin.setstate(std::ios::eofbit | std::ios::failbit);
    saisie<void> pause("appuyer sur une touche pour terminer");
    EXPECT_TRUE(pause.demander());
    EXPECT_EQ(resteAuClavier(), "suite");
}

// ---------------------------------------------------------------------------------------------
// lireLigne, lireCaractere

TEST(SaisieLireLigne, FinsDeLigne) {
    struct Cas {
        const char* touches;
        bool lue;
        const char* ligne;
        const char* reste;
    };
    const Cas table[] = {
        {"06-03-12\r\nsuite", true, "06-03-12", "suite"},
        {"06-03-12\nsuite", true, "06-03-12", "suite"},
        {"06-03-12", true, "06-03-12", ""},
        // A CR ending the last line belongs to its line end too.
        {"06-03-12\r", true, "06-03-12", ""},
        // A CR inside a line is kept; only one CR before the newline is part of the line end.
        {"06\r03-12\n", true, "06\r03-12", ""},
        {"06-03-12\r\r\n", true, "06-03-12\r", ""},
        {"\rabc\n", true, "\rabc", ""},
        {"\n", true, "", ""},
        {"\r\n", true, "", ""},
        {"\n\n", true, "", "\n"},
        {"caf\xE9\r\n", true, "caf\xE9", ""},
        // The input has ended before any character of a line.
        {"", false, "", ""},
    };
    for (const Cas& cas : table) {
        SCOPED_TRACE(::testing::PrintToString(std::string(cas.touches)));
        std::istringstream console(cas.touches);
        std::string ligne = "ancienne";
        EXPECT_EQ(lireLigne(console, ligne), cas.lue);
        EXPECT_EQ(ligne, cas.ligne);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(console), {}), cas.reste);
    }
}

TEST(SaisieLireLigne, LignesSuccessivesPuisFin) {
    std::istringstream console("06-03-12\r\n\r\nfin");
    std::string ligne;
    EXPECT_TRUE(lireLigne(console, ligne));
    EXPECT_EQ(ligne, "06-03-12");
    EXPECT_TRUE(lireLigne(console, ligne));
    EXPECT_EQ(ligne, "");
    EXPECT_TRUE(lireLigne(console, ligne));
    EXPECT_EQ(ligne, "fin");
    EXPECT_FALSE(lireLigne(console, ligne));
    EXPECT_EQ(ligne, "");
    EXPECT_FALSE(lireLigne(console, ligne));
}

TEST(SaisieLireCaractere, UnCaractereLeCRAvantLFCompris) {
    struct Cas {
        const char* touches;
        std::optional<char> lu;
        const char* reste;
    };
    const Cas table[] = {
        {"o\n", 'o', "\n"},
        {" o", ' ', "o"},
        {"\n", '\n', ""},
        {"\r\nx", '\n', "x"},
        {"\r\r\n", '\r', "\r\n"},
        {"\rx", '\r', "x"},
        {"\r", '\r', ""},
        // 0xFF is a character like any other, not the end of the input.
        {"\xFF", '\xFF', ""},
        {"\xE9o", '\xE9', "o"},
        {"", std::nullopt, ""},
    };
    for (const Cas& cas : table) {
        SCOPED_TRACE(::testing::PrintToString(std::string(cas.touches)));
        std::istringstream console(cas.touches);
        EXPECT_EQ(lireCaractere(console), cas.lu);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(console), {}), cas.reste);
    }
}

} // namespace
