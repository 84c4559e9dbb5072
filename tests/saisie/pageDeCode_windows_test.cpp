// The Windows console's code page, set for the text and given back. Run with standard output on
// a console (under Wine: in a pseudo-terminal, tests/CMakeLists.txt), which the other tests'
// pipe is not.

#include "saisie/terminal.h"

#include "outils/fichierTemporaire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

// A code page of neither encoding, as a French Canadian console has.
constexpr UINT pageDeLaConsole = 850;

class ConsoleWindows : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(terminal::pageDeCodeReglable()) << "standard output is not a console";
        ASSERT_TRUE(SetConsoleOutputCP(pageDeLaConsole));
    }
};

// Registered before the program's handler, so called after it: keeps the test alive through the
// Ctrl-C it sends.
BOOL WINAPI survivre(DWORD) { return TRUE; }

TEST_F(ConsoleWindows, PageDeLEncodagePuisRendueSurCtrlC) {
    SetConsoleCtrlHandler(nullptr, FALSE); // Ctrl-C goes to the handlers
    ASSERT_TRUE(SetConsoleCtrlHandler(survivre, TRUE));

    terminal::choisirPageDeCode(terminal::encodage::utf8);
    EXPECT_EQ(GetConsoleOutputCP(), 65001u);
    // The next report's file may be 8-bit: the one given back is still the console's own.
    terminal::choisirPageDeCode(terminal::encodage::windows1252);
    EXPECT_EQ(GetConsoleOutputCP(), 1252u);

    // To every process of the console: this one alone.
    ASSERT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
    // The handlers run on a thread of their own.
    for (int i = 0; i < 250 && GetConsoleOutputCP() != pageDeLaConsole; ++i) {
        Sleep(20);
    }
    EXPECT_EQ(GetConsoleOutputCP(), pageDeLaConsole);
    SetConsoleCtrlHandler(survivre, FALSE);
}

// The program on this console, the report of a UTF-8 day: when it ends, the console has its own
// code page back.
TEST_F(ConsoleWindows, PageRendueALaFinDuProgramme) {
    dossierTemporaire dossier;
    std::ofstream(dossier.nom() / "vente06-03-12.txt", std::ios::binary)
        << "Ventes du magasin pour le 06-03-12\n1021 H\xc3\xa9l\xc3\xa8ne Tremblay vip 1\n"
           "  4410 th\xc3\xa9i\xc3\xa8re 1 24.99 s\n";
    // The program's path as the build names it, a Unix one under Wine: its Windows form.
    std::string programme = FACTURATION_PROGRAMME;
    if (programme.starts_with('/')) {
        programme = "Z:" + programme;
    }
    std::replace(programme.begin(), programme.end(), '/', '\\');
    std::string ligne = "\"" + programme + "\" 06-03-12";
    const std::string dossierTexte = dossier.nom().string();

    STARTUPINFOA demarrage{};
    demarrage.cb = sizeof demarrage;
    PROCESS_INFORMATION processus{};
    ASSERT_TRUE(CreateProcessA(nullptr, ligne.data(), nullptr, nullptr, FALSE, 0, nullptr,
        dossierTexte.c_str(), &demarrage, &processus));
    ASSERT_EQ(WaitForSingleObject(processus.hProcess, 60000), WAIT_OBJECT_0);
    DWORD statut = 1;
    GetExitCodeProcess(processus.hProcess, &statut);
    CloseHandle(processus.hThread);
    CloseHandle(processus.hProcess);
    EXPECT_EQ(statut, 0u);
    EXPECT_TRUE(std::filesystem::exists(dossier.nom() / "Facture06-03-12.txt"));
    EXPECT_EQ(GetConsoleOutputCP(), pageDeLaConsole);
}

} // namespace
