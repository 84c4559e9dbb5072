// Each report's invoice file reaches the disk before it replaces the old one, and its new name
// after; the console of an unattended report reaches a file in one write a block: the built
// program's system calls, as strace sees them. POSIX only: strace.

#include "outils/fichierTemporaire.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

int executer(const std::string& commande) {
    const int statut = std::system(commande.c_str());
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

// In order: "fichier NAME" for a sync of the file NAME, "dossier" for a sync of the current
// folder, "renommage NAME" for a rename to NAME.
std::vector<std::string> evenements(const fs::path& trace) {
    const std::regex ouverture(R"|(openat\(AT_FDCWD, "([^"]*)", ([^)]*)\)\s+= (\d+))|");
    const std::regex synchronisation(R"(fsync\((\d+)\)\s+= 0)");
    const std::regex renommage(R"|(rename(?:at2?)?\(.*"([^"]*)"[^"]*\)\s+= 0)|");
    std::map<std::string, std::string> ouverts;
    std::vector<std::string> vus;
    std::ifstream f(trace);
    for (std::string ligne; std::getline(f, ligne);) {
        std::smatch m;
        if (std::regex_search(ligne, m, ouverture)) {
            ouverts[m[3]] = m[2].str().find("O_DIRECTORY") != std::string::npos
                                ? "dossier " + m[1].str()
                                : "fichier " + m[1].str();
        } else if (std::regex_search(ligne, m, synchronisation)) {
            vus.push_back(ouverts[m[1]]);
        } else if (std::regex_search(ligne, m, renommage)) {
            vus.push_back("renommage " + m[1].str());
        }
    }
    return vus;
}

// Whether strace can trace here (a test skips itself where it cannot); strace must be there.
bool straceUtilisable() {
    EXPECT_EQ(executer("command -v strace >/dev/null"), 0) << "strace is needed (Debian: strace)";
    return executer("strace -o /dev/null true 2>/dev/null") == 0;
}

TEST(Synchronisation, FichierAvantLeRenommageDossierApres) {
    if (!straceUtilisable()) {
        GTEST_SKIP() << "strace cannot trace here";
    }
    const dossierTemporaire leDossier;
    const fs::path& dossier = leDossier.nom();
    const std::string exemple = std::string(FACTURATION_CAS) + "/../../exemples/vente06-03-12.txt";
    fs::copy_file(exemple, dossier / "vente06-03-12.txt");
    fs::copy_file(exemple, dossier / "vente07-03-12.txt");
    std::ofstream(dossier / "Facture06-03-12.txt") << "veille\n";
    const std::string appels = "openat,fsync,rename,renameat,renameat2";
    // LeakSanitizer (the sanitize preset) cannot run under a tracer, and would fail the run.
    ASSERT_EQ(executer("cd '" + dossier.string() +
                       "' && ASAN_OPTIONS=detect_leaks=0 strace -f -qq -e trace=" + appels +
                       " -o trace.txt '" FACTURATION_PROGRAMME
                       "' 06-03-12 07-03-12 >/dev/null 2>/dev/null"),
              0);
    const std::vector<std::string> attendus{
        "fichier Facture06-03-12.txt.en-cours", "renommage Facture06-03-12.txt", "dossier .",
        "fichier Facture07-03-12.txt.en-cours", "renommage Facture07-03-12.txt", "dossier ."};
    EXPECT_EQ(evenements(dossier / "trace.txt"), attendus);
}

// The report's 64 KiB blocks, each in one write on standard output, none cut in two by a buffer of
// the C library's.
TEST(Synchronisation, UneEcritureUnBlocSurLaSortie) {
    if (!straceUtilisable()) {
        GTEST_SKIP() << "strace cannot trace here";
    }
    const dossierTemporaire leDossier;
    const fs::path& dossier = leDossier.nom();
    {
        std::ofstream vente(dossier / "vente06-03-12.txt", std::ios::binary);
        vente << "Ventes du magasin pour le 06-03-12\n";
        for (int i = 1; i <= 600; ++i) {
            vente << 1000 + i << " Jean Tremblay vip 2\n"
                  << "  1234 Marteau 2 10.00 s\n"
                  << "  5678 Clou 10 0.25 n\n";
        }
    }
    ASSERT_EQ(executer("cd '" + dossier.string() +
                       "' && ASAN_OPTIONS=detect_leaks=0 strace -qq -e trace=write -o trace.txt "
                       "'" FACTURATION_PROGRAMME "' 06-03-12 >ecran.txt 2>/dev/null"),
              0);
    const auto taille = fs::file_size(dossier / "ecran.txt");
    const std::uintmax_t bloc = 64 * 1024;
    ASSERT_GT(taille, 3 * bloc);
    std::ifstream trace(dossier / "trace.txt");
    int ecritures = 0;
    for (std::string ligne; std::getline(trace, ligne);) {
        ecritures += ligne.starts_with("write(1,") ? 1 : 0;
    }
    EXPECT_EQ(static_cast<std::uintmax_t>(ecritures), (taille + bloc - 1) / bloc);
}

} // namespace
