// A report stopped half-way, run as the store runs it: the built program, in the dialogue and
// unattended, on a large day. Killed, stopped, or failing to write its invoice file (a file size
// limit), it leaves the previous invoice file of that date exactly as it was; the next report of
// that date writes the whole report and leaves nothing else behind. POSIX only: signals and limits.

#include "outils/fichierTemporaire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr int clients = 20000;
const std::string facture = "Facture06-03-12.txt";
const std::string temporaire = "Facture06-03-12.txt.en-cours";
const std::string veille = "Facture de la veille\n";

// How the report is asked for.
struct Mode {
    const char* nom;
    std::vector<std::string> arguments;
    std::string clavier;
};

const Mode modes[] = {
    {"dialogue", {}, "06-03-12\nn\n\n"},
    {"sansDialogue", {"06-03-12"}, ""},
};

// A folder holding a day of `clients` customers and yesterday's invoice file of that date; the
// program runs there, its console on a pipe.
class Interruption : public ::testing::TestWithParam<Mode> {
protected:
    void SetUp() override {
        std::ofstream vente(dossier / "vente06-03-12.txt", std::ios::binary);
        vente << "Ventes du magasin pour le 06-03-12\n";
        for (int i = 1; i <= clients; ++i) {
            vente << 1000 + i << " Jean Tremblay vip 2\n"
                  << "1234 Marteau 2 10.00 s\n"
                  << "5678 Clou 10 0.25 n\n";
        }
        std::ofstream(dossier / facture, std::ios::binary) << veille;
        std::ofstream(dossier / "clavier.txt", std::ios::binary) << GetParam().clavier;
    }
    void TearDown() override {
        arreter();
    }

    // Starts the program. limite: a file size limit in bytes, with SIGXFSZ ignored so that a write
    // past it fails instead of killing the program.
    void lancer(rlim_t limite = RLIM_INFINITY) {
        int tube[2];
        ASSERT_EQ(pipe2(tube, O_CLOEXEC), 0) << std::strerror(errno);
        const std::string programme = FACTURATION_PROGRAMME;
        std::vector<char*> argv{const_cast<char*>(programme.c_str())};
        for (const std::string& a : GetParam().arguments) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        pid = fork();
        ASSERT_GE(pid, 0) << std::strerror(errno);
        if (pid == 0) {
            const rlimit r{limite, limite};
            signal(SIGXFSZ, SIG_IGN);
            const int clavier = open((dossier / "clavier.txt").c_str(), O_RDONLY);
            if (chdir(dossier.c_str()) != 0 || clavier < 0 || dup2(clavier, STDIN_FILENO) < 0 ||
                dup2(tube[1], STDOUT_FILENO) < 0 || dup2(tube[1], STDERR_FILENO) < 0 ||
                setrlimit(RLIMIT_FSIZE, &r) != 0) {
                _exit(126);
            }
            execv(programme.c_str(), argv.data());
            _exit(127);
        }
        close(tube[1]);
        console = tube[0];
    }

    // Reads the console until `octets` bytes have come, or to its end.
    void lireConsole(std::size_t octets = std::string::npos) {
        char tampon[65536];
        while (ecran.size() < octets) {
            const ssize_t n = read(console, tampon, sizeof tampon);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return;
            }
            ecran.append(tampon, static_cast<std::size_t>(n));
        }
    }

    // The program's status once it has ended.
    int attendre() {
        int statut = 0;
        waitpid(pid, &statut, 0);
        pid = -1;
        return statut;
    }

    void arreter() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            attendre();
        }
        if (console >= 0) {
            close(console);
            console = -1;
        }
    }

    // Waits until the report is half-written: the console is read no further than a megabyte, so
    // that the program then waits, and cannot end before it is stopped.
    void attendreMilieu() {
        lireConsole(1 << 20);
        const auto limite = std::chrono::steady_clock::now() + 30s;
        std::error_code e;
        while (fs::file_size(dossier / temporaire, e) < (1U << 19) || e) {
            ASSERT_LT(std::chrono::steady_clock::now(), limite) << "the report never got going";
            std::this_thread::sleep_for(10ms);
        }
    }

    // The whole report of the day: every invoice, then the summary to its last line.
    void verifierRapportEntier() {
        const std::string texte = lire(dossier / facture);
        EXPECT_EQ(std::count(texte.begin(), texte.end(), '\f'), clients);
        EXPECT_TRUE(texte.starts_with("Magasin chez Bonprix"));
        EXPECT_NE(texte.find("Nombre de factures :         " + std::to_string(clients) + "\n"),
                  std::string::npos);
        EXPECT_TRUE(texte.ends_with("Clients Non-membre :        0.00 %\n\n"));
    }

    const dossierTemporaire leDossier;
    const fs::path& dossier = leDossier.nom();
    pid_t pid = -1;
    int console = -1;
    std::string ecran;
};

TEST_P(Interruption, TueAuMilieuLaFactureDeLaVeilleReste) {
    ASSERT_NO_FATAL_FAILURE(lancer());
    ASSERT_NO_FATAL_FAILURE(attendreMilieu());
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    ASSERT_TRUE(WIFSIGNALED(attendre()));
    EXPECT_EQ(lire(dossier / facture), veille);

    arreter();
    ecran.clear();
    ASSERT_NO_FATAL_FAILURE(lancer());
    lireConsole();
    const int statut = attendre();
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
    verifierRapportEntier();
    EXPECT_EQ(leDossier.contenu(),
              (std::vector<std::string>{facture, "clavier.txt", "vente06-03-12.txt"}));
}

// Ctrl-C, SIGTERM or SIGHUP in the middle of a report: the program removes its temporary file and
// ends killed by that signal (a shell's status 128 + its number, 130 for Ctrl-C).
TEST_P(Interruption, ArreteAuMilieuRienNeResteLaFactureDeLaVeilleReste) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        ASSERT_NO_FATAL_FAILURE(lancer());
        ASSERT_NO_FATAL_FAILURE(attendreMilieu());
        ASSERT_EQ(kill(pid, signal), 0);
        const int statut = attendre();
        ASSERT_TRUE(WIFSIGNALED(statut));
        EXPECT_EQ(WTERMSIG(statut), signal);
        EXPECT_EQ(lire(dossier / facture), veille);
        EXPECT_EQ(leDossier.contenu(),
                  (std::vector<std::string>{facture, "clavier.txt", "vente06-03-12.txt"}));
        arreter();
        ecran.clear();
    }
}

TEST_P(Interruption, EcritureImpossibleEnCoursLaFactureDeLaVeilleReste) {
    // The report writes 30 MB to its invoice file; the limit stops it at the first megabyte.
    ASSERT_NO_FATAL_FAILURE(lancer(1 << 20));
    lireConsole();
    const int statut = attendre();
    ASSERT_TRUE(WIFEXITED(statut)) << "killed by a signal";
    if (GetParam().arguments.empty()) {
        EXPECT_TRUE(ecran.ends_with("le fichier \"" + facture + "\" n'a pas pu etre ecrit\n"
                                    "voulez-vous faire un autre rapport? (o/n)\n"
                                    "appuyer sur une touche pour terminer"))
            << ecran.substr(ecran.size() - std::min<std::size_t>(ecran.size(), 300));
    } else {
        // Unattended, the problem is a diagnostic on standard error (here the same pipe).
        EXPECT_TRUE(
            ecran.ends_with(facture + ": erreur: le fichier de factures n'a pas pu etre ecrit\n"))
            << ecran.substr(ecran.size() - std::min<std::size_t>(ecran.size(), 300));
        EXPECT_EQ(WEXITSTATUS(statut), 1);
    }
    EXPECT_EQ(lire(dossier / facture), veille);
    EXPECT_EQ(leDossier.contenu(),
              (std::vector<std::string>{facture, "clavier.txt", "vente06-03-12.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Modes, Interruption, ::testing::ValuesIn(modes),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
