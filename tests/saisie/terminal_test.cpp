// The program at a real terminal: what the operator typed ahead of a prompt is not taken as its
// answer. Runs the built program on a pseudo-terminal, in a temporary folder.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using horloge = std::chrono::steady_clock;

constexpr std::string_view invite = "Entrer la date des transactions? \n";
constexpr std::string_view question = "voulez-vous faire un autre rapport? (o/n)\n";
constexpr std::string_view pause = "appuyer sur une touche pour terminer";

// The program on the master side of a pseudo-terminal. Every wait has a deadline; whatever
// happens, the destructor kills the program and removes its folder.
class terminal {
public:
    ~terminal() {
        if (pid > 0) {
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (maitre >= 0) {
            close(maitre);
        }
        if (!dossier.empty()) {
            std::error_code ignoree;
            std::filesystem::remove_all(dossier, ignoree);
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
        return true;
    }

    // Starts the program with the terminal as its controlling terminal, standard input and
    // standard output; no echo, so the master reads only what the program writes; lines as
    // typed (canonical mode).
    void lancer() {
        std::string modele = (std::filesystem::temp_directory_path() / "terminal-XXXXXX").string();
        ASSERT_NE(mkdtemp(modele.data()), nullptr) << std::strerror(errno);
        dossier = modele;
        const std::string programme = FACTURATION_PROGRAMME;

        pid = fork();
        ASSERT_GE(pid, 0) << std::strerror(errno);
        if (pid == 0) {
            setsid();
            const int fd = open(esclave.c_str(), O_RDWR);
            if (fd < 0 || ioctl(fd, TIOCSCTTY, 0) != 0) {
                _exit(126);
            }
            termios t;
            tcgetattr(fd, &t);
            t.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            // No output processing: the master sees the program's bytes as written.
            t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
            tcsetattr(fd, TCSANOW, &t);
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
        while (attendu.empty() || !ecran.ends_with(attendu)) {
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

    // The program's exit status once it has ended, waiting at most `duree`; -1 if it has not.
    int attendreFin(std::chrono::milliseconds duree) {
        const auto limite = horloge::now() + duree;
        for (;;) {
            int statut = 0;
            if (waitpid(pid, &statut, WNOHANG) == pid) {
                pid = -1;
                return statut;
            }
            if (horloge::now() >= limite) {
                return -1;
            }
            lire(20ms);
        }
    }

    int maitre = -1;
    std::string esclave;
    std::filesystem::path dossier;
    pid_t pid = -1;
    std::string ecran;
};

TEST(Terminal, LaSaisieFaiteAvantUneQuestionEstIgnoree) {
    terminal t;
    if (!t.ouvrir()) {
        GTEST_SKIP() << "no pseudo-terminal on this machine";
    }
    ASSERT_NO_FATAL_FAILURE(t.lancer());

    t.lire(10s, invite);
    ASSERT_EQ(t.ecran, invite);

    // The o is typed while the report runs: the question must not take it as its answer.
    ASSERT_NO_FATAL_FAILURE(t.taper("06-03-12\no\n"));
    const std::string attendu = std::string(invite) +
                                "le fichier \"vente06-03-12.txt\" est absent\n" +
                                std::string(question);
    t.lire(10s, attendu);
    ASSERT_EQ(t.ecran, attendu);
    t.lire(300ms);
    ASSERT_EQ(t.ecran, attendu) << "the answer typed ahead was taken";

    // The extra Enter typed with the answer must not end the pause.
    ASSERT_NO_FATAL_FAILURE(t.taper("n\n\n"));
    t.lire(10s, pause);
    ASSERT_EQ(t.ecran, attendu + std::string(pause));
    ASSERT_EQ(t.attendreFin(300ms), -1) << "the Enter typed ahead ended the pause";
    EXPECT_EQ(t.ecran, attendu + std::string(pause));

    ASSERT_NO_FATAL_FAILURE(t.taper("\n"));
    const int statut = t.attendreFin(10s);
    ASSERT_NE(statut, -1) << "the program did not end after Enter";
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
    EXPECT_EQ(t.ecran, attendu + std::string(pause));
    EXPECT_TRUE(std::filesystem::is_empty(t.dossier / "Facture06-03-12.txt"));
}

} // namespace
