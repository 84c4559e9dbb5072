// The program at a real terminal, as the operator meets it: what was typed ahead of a prompt is
// not taken as its answer, and the closing pause ends on a single key. Runs the built program on
// a pseudo-terminal, in a temporary folder.

#include "outils/fichierTemporaire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using horloge = std::chrono::steady_clock;

const std::string invite = "Entrer la date des transactions? \n";
const std::string question = "voulez-vous faire un autre rapport? (o/n)\n";
const std::string pause = "appuyer sur une touche pour terminer";

std::string absent(const std::string& date) {
    return "le fichier \"vente" + date + ".txt\" est absent\n";
}
std::string vide(const std::string& date) {
    return "le fichier \"vente" + date + ".txt\" est vide\n";
}

// The settings that the pause changes while it waits, and must give back.
constexpr tcflag_t modesLocaux = ICANON | ECHO | ISIG | IEXTEN;

// The program on the master side of a pseudo-terminal. Every wait has a deadline; whatever
// happens, the destructor kills the program and removes its folder.
class pseudoTerminal {
public:
    ~pseudoTerminal() {
        if (pid > 0) {
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        fermerMaitre();
        if (temoin >= 0) {
            close(temoin);
        }
    }

    // False when this machine offers no pseudo-terminal.
    bool ouvrir() {
        maitre = posix_openpt(O_RDWR | O_NOCTTY);
        if (maitre < 0 || grantpt(maitre) != 0 || unlockpt(maitre) != 0) {
            return false;
        }
        const char* nom = ptsname(maitre);
        if (nom == nullptr) {
            return false;
        }
        esclave = nom;
        fcntl(maitre, F_SETFD, FD_CLOEXEC);
        fcntl(maitre, F_SETFL, fcntl(maitre, F_GETFL) | O_NONBLOCK);
        // Held open by the test, so that the terminal's settings outlive the program and can be
        // looked at once it has ended.
        temoin = open(esclave.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        return temoin >= 0;
    }

    // Creates a file in the program's folder before it starts.
    void poser(const std::string& nom, const std::string& contenu) {
        aPoser.push_back({nom, contenu});
    }

    // Creates a named pipe in the program's folder before it starts: a sales file that the test
    // writes while the program reads it.
    void poserTube(const std::string& nom) { tubes.push_back(nom); }

    // Starts the program with the terminal as its standard input and standard output, and as its
    // controlling terminal unless told otherwise; without echo unless told otherwise, so that the
    // master reads only what the program writes; lines as typed (canonical mode).
    void lancer(bool terminalDeControle = true, bool echo = false) {
        for (const auto& [nom, contenu] : aPoser) {
            std::ofstream(dossier / nom, std::ios::binary) << contenu;
        }
        for (const std::string& nom : tubes) {
            ASSERT_EQ(mkfifo((dossier / nom).c_str(), 0600), 0) << std::strerror(errno);
        }
        const std::string programme = FACTURATION_PROGRAMME;

        termios t;
        ASSERT_EQ(tcgetattr(temoin, &t), 0) << std::strerror(errno);
        if (echo) {
            t.c_lflag |= ECHO;
        } else {
            t.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        }
        // No output processing: the master sees the program's bytes as written.
        t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        ASSERT_EQ(tcsetattr(temoin, TCSANOW, &t), 0) << std::strerror(errno);
        reglages = t;

        pid = fork();
        ASSERT_GE(pid, 0) << std::strerror(errno);
        if (pid == 0) {
            setsid();
            const int fd = open(esclave.c_str(), O_RDWR | (terminalDeControle ? 0 : O_NOCTTY));
            if (fd < 0 || (terminalDeControle && ioctl(fd, TIOCSCTTY, 0) != 0)) {
                _exit(126);
            }
            if (dup2(fd, STDIN_FILENO) < 0 || dup2(fd, STDOUT_FILENO) < 0 ||
                chdir(dossier.c_str()) != 0) {
                _exit(126);
            }
            close(fd);
            execl(programme.c_str(), programme.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }

    // Reads what the program wrote, for at most `duree`, stopping early once the text read so
    // far ends with `attendu` (when it is given).
    void lire(std::chrono::milliseconds duree, std::string_view attendu = {}) {
        const auto limite = horloge::now() + duree;
        while (maitre >= 0 && (attendu.empty() || !ecran.ends_with(attendu))) {
            const auto reste =
                std::chrono::duration_cast<std::chrono::milliseconds>(limite - horloge::now());
            if (reste <= 0ms) {
                return;
            }
            pollfd p = {maitre, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(reste.count())) <= 0) {
                continue;
            }
            char tampon[4096];
            const ssize_t n = read(maitre, tampon, sizeof tampon);
            if (n > 0) {
                ecran.append(tampon, static_cast<std::size_t>(n));
            } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                return; // EIO: the program has closed the terminal
            }
        }
    }

    // Types the whole text in one write, as the operator typing fast would.
    void taper(std::string_view texte) {
        ASSERT_EQ(write(maitre, texte.data(), texte.size()), static_cast<ssize_t>(texte.size()))
            << std::strerror(errno);
    }

    // One line from the terminal's input, as the next program on it would read it.
    std::string lireTemoin() {
        pollfd p = {temoin, POLLIN, 0};
        if (poll(&p, 1, 10000) <= 0) {
            return {};
        }
        char tampon[256];
        const ssize_t n = read(temoin, tampon, sizeof tampon);
        return n > 0 ? std::string(tampon, static_cast<std::size_t>(n)) : std::string();
    }

    // Closes the terminal, as when its window is closed.
    void fermerMaitre() {
        if (maitre >= 0) {
            close(maitre);
            maitre = -1;
        }
    }

    // The program's exit status once it has ended, waiting at most `duree`; -1 if it has not.
    int attendreFin(std::chrono::milliseconds duree) {
        const auto limite = horloge::now() + duree;
        for (;;) {
            int statut = 0;
            if (waitpid(pid, &statut, WNOHANG) == pid) {
                pid = -1;
                lire(50ms); // what it wrote last
                return statut;
            }
            if (horloge::now() >= limite) {
                return -1;
            }
            if (maitre >= 0) {
                lire(20ms);
            } else {
                usleep(20000);
            }
        }
    }


    int maitre = -1;
    int temoin = -1;
    std::string esclave;
    const dossierTemporaire leDossier;
    const std::filesystem::path& dossier = leDossier.nom();
    pid_t pid = -1;
    std::string ecran;
    termios reglages{}; // the terminal's settings given to the program

private:
    std::vector<std::pair<std::string, std::string>> aPoser;
    std::vector<std::string> tubes;
};

struct Etape {
    std::string touches; // typed in one write
    std::string ecran;   // what the program shows next
    // Then nothing more for a while: nothing typed ahead is taken as the next answer.
    bool puisRien = false;
};

struct Cas {
    const char* nom;
    std::vector<Etape> etapes; // from the first date prompt on; the program ends after the last
    std::vector<std::string> fichiers; // the folder afterwards (vente06-03-13.txt is there, empty)
    bool echo = false;                 // the terminal shows what is typed, as an operator's does
};

class Terminal : public ::testing::TestWithParam<Cas> {};

TEST_P(Terminal, Dialogue) {
    const Cas& cas = GetParam();
    pseudoTerminal t;
    if (!t.ouvrir()) {
        GTEST_SKIP() << "no pseudo-terminal on this machine";
    }
    t.poser("vente06-03-13.txt", "");
    ASSERT_NO_FATAL_FAILURE(t.lancer(true, cas.echo));

    std::string attendu = invite;
    t.lire(10s, attendu);
    ASSERT_EQ(t.ecran, attendu);
    for (const Etape& e : cas.etapes) {
        SCOPED_TRACE(::testing::PrintToString(e.touches));
        ASSERT_NO_FATAL_FAILURE(t.taper(e.touches));
        attendu += e.ecran;
        t.lire(10s, attendu);
        ASSERT_EQ(t.ecran, attendu);
        if (e.puisRien) {
            t.lire(300ms);
            ASSERT_EQ(t.ecran, attendu) << "something typed ahead was taken as an answer";
            ASSERT_EQ(t.attendreFin(0ms), -1) << "something typed ahead ended the pause";
        }
    }

    const int statut = t.attendreFin(10s);
    ASSERT_NE(statut, -1) << "the program did not end after its last key";
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
    EXPECT_EQ(t.ecran, attendu);
    EXPECT_EQ(t.leDossier.contenu(), cas.fichiers);

    // The pause gives the terminal back as it found it: lines, echo and signal keys.
    termios apres;
    ASSERT_EQ(tcgetattr(t.temoin, &apres), 0);
    EXPECT_EQ(apres.c_lflag & modesLocaux, t.reglages.c_lflag & modesLocaux);
    EXPECT_EQ(apres.c_iflag & IXON, t.reglages.c_iflag & IXON);

    // Nothing the operator typed is left over for the shell: the next line it reads is the one
    // typed after the program ended.
    ASSERT_NO_FATAL_FAILURE(t.taper("ls\n"));
    EXPECT_EQ(t.lireTemoin(), "ls\n");
}

const std::string factures12 = "Facture06-03-12.txt";
const std::string factures13 = "Facture06-03-13.txt";
const std::string vente13 = "vente06-03-13.txt";

// An answer at the question, then the date of a report: the date prompt is shown once, and the
// date is the one typed after it, not the rest of the answer.
std::vector<Etape> ouiPuisDate(const std::string& reponse) {
    return {
        {"06-03-12\n", absent("06-03-12") + question},
        {reponse, invite, true},
        {"06-03-13\n", vide("06-03-13") + question},
        {"n\n", pause},
        {"x", "\n"},
    };
}

// A report, the answer n, then a key at the pause: a single key, without Enter, ends the pause
// and the line is then ended.
std::vector<Etape> pauseFinieSur(const std::string& touche) {
    return {
        {"06-03-12\n", absent("06-03-12") + question},
        {"n\n", pause},
        {touche, "\n"},
    };
}

const Cas cas[] = {
    {"oui", ouiPuisDate("oui\n"), {factures12, factures13, vente13}},
    {"o", ouiPuisDate("o\n"), {factures12, factures13, vente13}},
    {"OUI", ouiPuisDate("OUI\n"), {factures12, factures13, vente13}},
    {"nPuisX", pauseFinieSur("x"), {factures12, vente13}},
    // The input ends at the pause (Ctrl-D): it ends as on any key.
    {"finDEntreeALaPause", pauseFinieSur("\x04"), {factures12, vente13}},
    // Ctrl-C is a key too: the program ends as usual, with the terminal given back.
    {"ctrlCALaPause", pauseFinieSur("\x03"), {factures12, vente13}},
    // The rest of an arrow key's sequence is not left for the shell.
    {"flecheALaPause", pauseFinieSur("\x1b[A"), {factures12, vente13}},
    // The o is typed while the report runs, the Enters with the answer: neither is taken.
    {"saisieAvanceeIgnoree",
     {
         {"06-03-12\no\n", absent("06-03-12") + question, true},
         {"n\n\n", pause, true},
         {"\n", "\n"},
     },
     {factures12, vente13}},
    // The input ends at the question: taken as no; the pause then waits for its key.
    {"finDEntreeALaQuestion",
     {
         {"06-03-12\n", absent("06-03-12") + question},
         {"\x04", pause, true},
         {"x", "\n"},
     },
     {factures12, vente13}},
    // The terminal echoes the answers, not the key that ends the pause.
    {"toucheSansEcho",
     {
         {"06-03-12\n", "06-03-12\n" + absent("06-03-12") + question},
         {"n\n", "n\n" + pause},
         {"x", "\n"},
     },
     {factures12, vente13},
     true},
};

INSTANTIATE_TEST_SUITE_P(Cas, Terminal, ::testing::ValuesIn(cas),
                         [](const auto& info) { return std::string(info.param.nom); });

// The terminal goes away (its window is closed) while the pause waits: the program ends, with
// its usual status, instead of waiting for a key that cannot come. The terminal is not its
// controlling terminal here, so that no hang-up signal ends it first.
TEST(TerminalFerme, LaPauseSeTermine) {
    pseudoTerminal t;
    if (!t.ouvrir()) {
        GTEST_SKIP() << "no pseudo-terminal on this machine";
    }
    ASSERT_NO_FATAL_FAILURE(t.lancer(false));
    t.lire(10s, invite);
    ASSERT_NO_FATAL_FAILURE(t.taper("06-03-12\n"));
    t.lire(10s, question);
    ASSERT_NO_FATAL_FAILURE(t.taper("n\n"));
    t.lire(10s, pause);
    ASSERT_EQ(t.ecran, invite + absent("06-03-12") + question + pause);

    close(t.temoin);
    t.temoin = -1;
    t.fermerMaitre();
    const int statut = t.attendreFin(10s);
    ASSERT_NE(statut, -1) << "the program still waits at a closed terminal";
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
}

// A day's sales as the program reads them: the header, then customers 1001 and on, each with
// one article.
std::string ventes(int premier, int nombre) {
    std::string texte = premier == 1 ? "Ventes du magasin pour le 06-03-12\n" : "";
    for (int i = premier; i < premier + nombre; ++i) {
        texte += std::to_string(1000 + i) + " Jean Tremblay vip 1\n1234 Marteau 2 10.00 s\n";
    }
    return texte;
}

// The sales file, written by the test while the program reads it: the end of the day has not
// come yet. Opened once the program has opened it (for 10 s at most): the test's writes then reach
// the program, and the end of the day is the end of its file.
class venteEnCours {
public:
    explicit venteEnCours(const std::filesystem::path& chemin) {
        const auto limite = horloge::now() + 10s;
        // Without a reader, a non-blocking opening for writing fails at once.
        while ((fd = open(chemin.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 &&
               errno == ENXIO && horloge::now() < limite) {
            usleep(5000);
        }
        if (fd >= 0) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        }
    }
    ~venteEnCours() { fermer(); }
    bool ouvert() const { return fd >= 0; }
    void ecrire(const std::string& texte) {
        ASSERT_EQ(write(fd, texte.data(), texte.size()), static_cast<ssize_t>(texte.size()))
            << std::strerror(errno);
    }
    // The day ends: the program reads the end of its file.
    void fermer() {
        if (fd >= 0) {
            close(fd);
            fd = -1;
        }
    }

private:
    int fd = -1;
};

// At a terminal the operator sees each invoice as it is made: the first one shows while the rest
// of the day is still to be read.
TEST(TerminalRapport, ChaqueFactureSeVoitAussitot) {
    pseudoTerminal t;
    if (!t.ouvrir()) {
        GTEST_SKIP() << "no pseudo-terminal on this machine";
    }
    t.poserTube("vente06-03-12.txt");
    ASSERT_NO_FATAL_FAILURE(t.lancer());
    t.lire(10s, invite);
    ASSERT_NO_FATAL_FAILURE(t.taper("06-03-12\n"));
    venteEnCours vente(t.dossier / "vente06-03-12.txt");
    ASSERT_TRUE(vente.ouvert()) << std::strerror(errno);
    ASSERT_NO_FATAL_FAILURE(vente.ecrire(ventes(1, 1)));
    // The whole first invoice, and its line end, with nothing of what follows.
    t.lire(10s, "\f\n");
    ASSERT_TRUE(t.ecran.starts_with(invite + "Magasin chez Bonprix")) << t.ecran;
    ASSERT_TRUE(t.ecran.ends_with("\f\n")) << "the first invoice is not shown yet";
    EXPECT_NE(t.ecran.find("Client : 1001 "), std::string::npos);
    t.ecran.clear();
    ASSERT_NO_FATAL_FAILURE(vente.ecrire(ventes(2, 1)));
    t.lire(10s, "\f\n");
    ASSERT_TRUE(t.ecran.starts_with("Magasin chez Bonprix")) << t.ecran;
    EXPECT_NE(t.ecran.find("Client : 1002 "), std::string::npos) << "the second invoice";

    t.ecran.clear();
    vente.fermer();
    t.lire(10s, question);
    EXPECT_NE(t.ecran.find("Nombre de factures :             2\n"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(t.taper("n\n"));
    t.lire(10s, pause);
    ASSERT_NO_FATAL_FAILURE(t.taper("x"));
    const int statut = t.attendreFin(10s);
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
}

// The dialogue driven through pipes by another program: each prompt comes before the program
// reads its answer, but the report, which nobody watches line by line, comes in large blocks: no
// invoice is written, to the console or to the invoice file, while the day is short of a block.
TEST(TubesRapport, InvitesAussitotRapportEnBlocs) {
    // A program that has ended makes a write to its pipe fail, rather than end the tests.
    signal(SIGPIPE, SIG_IGN);
    const dossierTemporaire leDossier;
    const std::filesystem::path& dossier = leDossier.nom();
    ASSERT_EQ(mkfifo((dossier / "vente06-03-12.txt").c_str(), 0600), 0) << std::strerror(errno);

    int clavier[2];
    int ecran[2];
    ASSERT_EQ(pipe2(clavier, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(ecran, O_CLOEXEC), 0);
    const std::string programme = FACTURATION_PROGRAMME;
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (dup2(clavier[0], STDIN_FILENO) < 0 || dup2(ecran[1], STDOUT_FILENO) < 0 ||
            chdir(dossier.c_str()) != 0) {
            _exit(126);
        }
        execl(programme.c_str(), programme.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(clavier[0]);
    close(ecran[1]);
    fcntl(ecran[0], F_SETFL, fcntl(ecran[0], F_GETFL) | O_NONBLOCK);

    std::string vu;
    const auto lire = [&](std::chrono::milliseconds duree, std::string_view attendu) {
        const auto limite = horloge::now() + duree;
        while (attendu.empty() || !vu.ends_with(attendu)) {
            const auto reste =
                std::chrono::duration_cast<std::chrono::milliseconds>(limite - horloge::now());
            pollfd p = {ecran[0], POLLIN, 0};
            if (reste <= 0ms || poll(&p, 1, static_cast<int>(reste.count())) <= 0) {
                return;
            }
            char tampon[65536];
            const ssize_t n = read(ecran[0], tampon, sizeof tampon);
            if (n <= 0) {
                return;
            }
            vu.append(tampon, static_cast<std::size_t>(n));
        }
    };
    const auto taper = [&](const std::string& texte) {
        ASSERT_EQ(write(clavier[1], texte.data(), texte.size()),
                  static_cast<ssize_t>(texte.size()))
            << std::strerror(errno) << " after " << vu;
    };
    bool fini = false;
    // Whatever happens, the program is ended and its folder removed.
    struct apres {
        std::function<void()> faire;
        ~apres() { faire(); }
    } nettoyage{[&] {
        if (!fini) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        close(clavier[1]);
        close(ecran[0]);
    }};

    lire(10s, invite);
    EXPECT_EQ(vu, invite);
    taper("06-03-12\n");
    {
        venteEnCours vente(dossier / "vente06-03-12.txt");
        ASSERT_TRUE(vente.ouvert()) << std::strerror(errno);
        // Ten invoices: 16 kB, a quarter of a block.
        vente.ecrire(ventes(1, 10));
        // The invoice file, under its temporary name, is made once the day has begun to come.
        const auto temporaire = dossier / "Facture06-03-12.txt.en-cours";
        const auto limite = horloge::now() + 10s;
        while (!std::filesystem::exists(temporaire)) {
            ASSERT_LT(horloge::now(), limite) << "no temporary invoice file";
            usleep(5000);
        }
        lire(500ms, {});
        EXPECT_EQ(vu, invite) << "the report was written before the end of its block";
        EXPECT_EQ(std::filesystem::file_size(temporaire), 0U);
    }
    lire(10s, question);
    const auto factures = std::count(vu.begin(), vu.end(), '\f');
    EXPECT_EQ(factures, 10);
    EXPECT_NE(vu.find("Nombre de factures :            10\n"), std::string::npos);
    taper("n\n");
    lire(10s, pause);
    // The pause takes the rest of the answer's line: the program ends.
    EXPECT_TRUE(vu.ends_with(question + pause));
    int statut = 0;
    const auto limite = horloge::now() + 10s;
    while (waitpid(pid, &statut, WNOHANG) != pid) {
        ASSERT_LT(horloge::now(), limite) << "the program did not end";
        usleep(10000);
    }
    fini = true;
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    EXPECT_EQ(leDossier.contenu(),
              (std::vector<std::string>{"Facture06-03-12.txt", "vente06-03-12.txt"}));
}

} // namespace
