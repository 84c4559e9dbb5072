// Runs the program on one golden case and checks everything it leaves behind.
//
//   verifier <case-folder> <program> [--lanceur <word>]... [--crlf] [--delai <seconds>]
//
// The case folder's inputs are copied into a fresh work folder; the program runs there with
// the lines of arguments.txt as its arguments, clavier.txt on its standard input (through a pipe)
// and a scrubbed environment. Its console text must equal ecran.txt, its standard error
// erreurs.txt (empty when absent), its exit status the number in statut.txt (0 when absent), each
// file of attendu/ must equal the file of that name in the work folder, and nothing else may
// appear or change there. but.txt says what the case is for.
//
// --lanceur <word>  run "<word>... <program>" (for instance wine); repeat for more words.
//                   Cases marked linux-seulement are then skipped.
// --crlf            the program writes text mode line ends: every line end must be CRLF, and
//                   CRLF is read as LF before comparing.
// --delai <s>       time limit of the run (default 20 s); the process group is killed after it.
//
// Exit status: 0 passed, 1 failed, 77 skipped, 2 bad usage or unreadable case.
// VERIFIER_GARDER=1 keeps the work folder (and the console text obtained) and prints its path.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int reussite = 0;
constexpr int echec = 1;
constexpr int usage = 2;
constexpr int ignore = 77;

// Files of the case folder that describe the run instead of being inputs to it.
const std::set<std::string> nonCopies = {"clavier.txt",     "ecran.txt", "attendu",
                                         "linux-seulement", "but.txt",   "arguments.txt",
                                         "erreurs.txt",     "statut.txt"};

struct options {
    fs::path dossierCas;
    std::string programme;
    std::vector<std::string> lanceur;
    bool crlf = false;
    int delai = 20;
    // From the case folder.
    std::vector<std::string> arguments;
    int statut = 0;
};

std::optional<options> lireOptions(int argc, char** argv) {
    options o;
    std::vector<std::string> positionnels;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--crlf") {
            o.crlf = true;
        } else if (arg == "--lanceur" && i + 1 < argc) {
            o.lanceur.emplace_back(argv[++i]);
        } else if (arg == "--delai" && i + 1 < argc) {
            o.delai = std::atoi(argv[++i]);
            if (o.delai <= 0) {
                return std::nullopt;
            }
        } else if (arg.starts_with("--")) {
            return std::nullopt;
        } else {
            positionnels.emplace_back(arg);
        }
    }
    if (positionnels.size() != 2) {
        return std::nullopt;
    }
    o.dossierCas = positionnels[0];
    o.programme = positionnels[1];
    return o;
}

std::optional<std::string> lireFichier(const fs::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    if (!f) {
        return std::nullopt;
    }
    std::string texte{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    if (f.bad()) {
        return std::nullopt;
    }
    return texte;
}

// Shows every byte: printable ASCII as it is, everything else escaped.
std::string echapper(std::string_view texte) {
    std::string sortie;
    for (const char c : texte) {
        const auto octet = static_cast<unsigned char>(c);
        switch (c) {
        case '\n':
            sortie += "\\n";
            break;
        case '\r':
            sortie += "\\r";
            break;
        case '\t':
            sortie += "\\t";
            break;
        case '\f':
            sortie += "\\f";
            break;
        case '\\':
            sortie += "\\\\";
            break;
        default:
            if (octet >= 0x20 && octet < 0x7f) {
                sortie += c;
            } else {
                constexpr const char* hex = "0123456789abcdef";
                sortie += "\\x";
                sortie += hex[octet >> 4];
                sortie += hex[octet & 0xf];
            }
        }
    }
    return sortie;
}

// The line holding offset `position`, its line end included.
std::string_view ligneA(std::string_view texte, std::size_t position) {
    const std::size_t debut =
        position == 0 ? 0 : (texte.rfind('\n', position - 1) + 1); // npos + 1 == 0
    const std::size_t fin = texte.find('\n', debut);
    return texte.substr(debut,
                        fin == std::string_view::npos ? std::string_view::npos : fin - debut + 1);
}

// Reports the first difference between two texts; true when they are equal.
bool comparer(const std::string& nom, std::string_view attendu, std::string_view obtenu) {
    if (attendu == obtenu) {
        return true;
    }
    const auto position = static_cast<std::size_t>(
        std::mismatch(attendu.begin(), attendu.end(), obtenu.begin(), obtenu.end()).first -
        attendu.begin());
    // The texts agree up to `position`, so the line in which they part starts at the same offset.
    const std::string_view avant = attendu.substr(0, position);
    const auto ligne = std::count(avant.begin(), avant.end(), '\n') + 1;
    const std::size_t debutLigne = avant.rfind('\n') + 1; // npos + 1 == 0
    const std::size_t colonne = position - debutLigne + 1;

    std::cout << nom << ": differs at offset " << position << " (line " << ligne << ", column "
              << colonne << "); expected " << attendu.size() << " bytes, got " << obtenu.size()
              << "\n";
    if (debutLigne > 0) {
        std::cout << "  previous: \"" << echapper(ligneA(attendu, debutLigne - 1)) << "\"\n";
    }
    const auto montrer = [position](std::string_view texte) {
        const std::string_view l = ligneA(texte, position);
        if (l.empty()) {
            return std::string("(end of text)");
        }
        std::string cite(1, '"');
        cite += echapper(l);
        cite += '"';
        return cite;
    };
    std::cout << "  expected: " << montrer(attendu) << "\n";
    std::cout << "  actual:   " << montrer(obtenu) << "\n";
    const std::size_t decalage = echapper(avant.substr(debutLigne)).size();
    std::cout << std::string(13 + decalage, ' ') << "^\n";
    return false;
}

// In text mode every line end is CRLF; a lone LF means a line end escaped the conversion.
bool verifierCrlf(const std::string& nom, std::string_view texte) {
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '\n' && (i == 0 || texte[i - 1] != '\r')) {
            const std::string_view avant = texte.substr(0, i);
            std::cout << nom << ": lone LF at offset " << i << " (line "
                      << std::count(avant.begin(), avant.end(), '\n') + 1 << "): \""
                      << echapper(ligneA(texte, i)) << "\"\n";
            return false;
        }
    }
    return true;
}

std::string sansCr(std::string_view texte) {
    std::string sortie;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (!(texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n')) {
            sortie += texte[i];
        }
    }
    return sortie;
}

// What one entry of a folder holds: its kind, and its bytes or its link's target.
struct entree {
    enum class genre { fichier, dossier, lien, autre };
    genre type;
    std::string contenu;

    bool operator==(const entree&) const = default;
};

const char* nomGenre(entree::genre g) {
    switch (g) {
    case entree::genre::fichier:
        return "file";
    case entree::genre::dossier:
        return "folder";
    case entree::genre::lien:
        return "symbolic link";
    case entree::genre::autre:
        break;
    }
    return "special file";
}

// Every entry under `racine`, by its path relative to it; links are not followed.
std::map<std::string, entree> releve(const fs::path& racine) {
    std::map<std::string, entree> entrees;
    if (!fs::is_directory(racine)) {
        return entrees;
    }
    for (const auto& e : fs::recursive_directory_iterator(racine)) {
        const std::string nom = fs::relative(e.path(), racine).generic_string();
        const auto statut = e.symlink_status();
        if (fs::is_symlink(statut)) {
            entrees[nom] = {entree::genre::lien, fs::read_symlink(e.path()).string()};
        } else if (fs::is_directory(statut)) {
            entrees[nom] = {entree::genre::dossier, {}};
        } else if (fs::is_regular_file(statut)) {
            entrees[nom] = {entree::genre::fichier, lireFichier(e.path()).value_or("")};
        } else {
            entrees[nom] = {entree::genre::autre, {}};
        }
    }
    return entrees;
}

struct execution {
    bool delaiDepasse = false;
    int statut = 0;
    std::string ecran;
    std::string erreurs;
};

void nonBloquant(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

bool tube(int fds[2]) {
    if (pipe(fds) != 0) {
        return false;
    }
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    return true;
}

// The environment of the program: the same on every machine, whatever the caller's.
std::vector<std::string> environnement() {
    std::vector<std::string> env = {"LC_ALL=C"};
    const char* path = std::getenv("PATH");
    env.emplace_back(std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin"));
    if (const char* home = std::getenv("HOME")) {
        env.emplace_back(std::string("HOME=") + home);
    }
    for (char** v = environ; *v != nullptr; ++v) {
        const std::string_view var = *v;
        // Wine needs its prefix and settings; sanitizer builds need their options.
        if (var.starts_with("WINE") || var.starts_with("ASAN_OPTIONS=") ||
            var.starts_with("UBSAN_OPTIONS=") || var.starts_with("LSAN_OPTIONS=")) {
            env.emplace_back(var);
        }
    }
    return env;
}

// Runs the command in `travail` with `clavier` on its standard input; collects its standard
// output and its standard error.
std::optional<execution> lancer(const std::vector<std::string>& commande, const fs::path& travail,
                                const std::string& clavier, int delai) {
    std::vector<char*> argv;
    for (const auto& mot : commande) {
        argv.push_back(const_cast<char*>(mot.c_str()));
    }
    argv.push_back(nullptr);
    const std::vector<std::string> env = environnement();
    std::vector<char*> envp;
    for (const auto& var : env) {
        envp.push_back(const_cast<char*>(var.c_str()));
    }
    envp.push_back(nullptr);
    const std::string dossier = travail.string();

    int entreeTube[2];
    int sortieTube[2];
    int erreurTube[2];
    int diagTube[2];
    if (!tube(entreeTube) || !tube(sortieTube) || !tube(erreurTube) || !tube(diagTube)) {
        std::cout << "pipe: " << std::strerror(errno) << "\n";
        return std::nullopt;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        std::cout << "fork: " << std::strerror(errno) << "\n";
        return std::nullopt;
    }
    if (pid == 0) {
        // Only async-signal-safe calls from here to exec.
        setpgid(0, 0);
        int erreur[2] = {0, 0};
        if (dup2(entreeTube[0], STDIN_FILENO) < 0 || dup2(sortieTube[1], STDOUT_FILENO) < 0 ||
            dup2(diagTube[1], STDERR_FILENO) < 0) {
            erreur[0] = 1;
        } else if (chdir(dossier.c_str()) != 0) {
            erreur[0] = 2;
        } else {
            struct sigaction defaut = {};
            defaut.sa_handler = SIG_DFL;
            sigaction(SIGPIPE, &defaut, nullptr);
            sigset_t aucun;
            sigemptyset(&aucun);
            sigprocmask(SIG_SETMASK, &aucun, nullptr);
            environ = envp.data();
            execvp(argv[0], argv.data());
            erreur[0] = 3;
        }
        erreur[1] = errno;
        [[maybe_unused]] const auto n = write(erreurTube[1], erreur, sizeof erreur);
        _exit(127);
    }
    setpgid(pid, pid); // also done by the child: whichever runs first
    close(entreeTube[0]);
    close(sortieTube[1]);
    close(erreurTube[1]);
    close(diagTube[1]);

    // Closed by a successful exec; otherwise the child says which step failed.
    int erreur[2] = {0, 0};
    ssize_t lu = 0;
    do {
        lu = read(erreurTube[0], erreur, sizeof erreur);
    } while (lu < 0 && errno == EINTR);
    close(erreurTube[0]);
    if (lu > 0) {
        static const char* const etapes[] = {"", "dup2", "chdir", "exec"};
        std::cout << etapes[erreur[0] & 3] << " " << commande.front() << ": "
                  << std::strerror(erreur[1]) << "\n";
        close(entreeTube[1]);
        close(sortieTube[0]);
        close(diagTube[0]);
        waitpid(pid, nullptr, 0);
        return std::nullopt;
    }

    int versProgramme = entreeTube[1];
    int depuisProgramme = sortieTube[0];
    int diagnostics = diagTube[0];
    nonBloquant(versProgramme);
    nonBloquant(depuisProgramme);
    nonBloquant(diagnostics);
    if (clavier.empty()) {
        close(versProgramme);
        versProgramme = -1;
    }

    execution resultat;
    std::size_t ecrit = 0;
    char tampon[65536];
    const auto lireDe = [&](int& fd, std::string& texte) {
        for (;;) {
            const ssize_t n = read(fd, tampon, sizeof tampon);
            if (n > 0) {
                texte.append(tampon, static_cast<std::size_t>(n));
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                if (n == 0) {
                    close(fd);
                    fd = -1;
                }
                return;
            }
        }
    };
    const auto lire = [&] {
        if (depuisProgramme >= 0) {
            lireDe(depuisProgramme, resultat.ecran);
        }
        if (diagnostics >= 0) {
            lireDe(diagnostics, resultat.erreurs);
        }
    };
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(delai);
    for (;;) {
        int statut = 0;
        if (waitpid(pid, &statut, WNOHANG) == pid) {
            resultat.statut = statut;
            // What it wrote is in the pipe already; a helper process that it left behind
            // (wineserver) may hold the pipe open, so do not wait for the end of it.
            lire();
            break;
        }
        const auto maintenant = std::chrono::steady_clock::now();
        if (maintenant >= limite) {
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            waitpid(pid, &statut, 0);
            resultat.delaiDepasse = true;
            lire();
            break;
        }
        pollfd fds[3];
        nfds_t n = 0;
        if (depuisProgramme >= 0) {
            fds[n++] = {depuisProgramme, POLLIN, 0};
        }
        if (diagnostics >= 0) {
            fds[n++] = {diagnostics, POLLIN, 0};
        }
        if (versProgramme >= 0) {
            fds[n++] = {versProgramme, POLLOUT, 0};
        }
        // A short tick: the end of the process is noticed by waitpid, not by poll.
        poll(fds, n, 10);
        for (nfds_t i = 0; i < n; ++i) {
            if ((fds[i].fd == depuisProgramme || fds[i].fd == diagnostics) &&
                (fds[i].revents & (POLLIN | POLLHUP)) != 0) {
                lire();
            } else if (fds[i].fd == versProgramme &&
                       (fds[i].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
                const ssize_t m =
                    write(versProgramme, clavier.data() + ecrit, clavier.size() - ecrit);
                if (m > 0) {
                    ecrit += static_cast<std::size_t>(m);
                }
                // Done, or the program closed its input: either way it gets nothing more.
                if (ecrit == clavier.size() || (m < 0 && errno != EAGAIN && errno != EINTR)) {
                    close(versProgramme);
                    versProgramme = -1;
                }
            }
        }
    }
    if (versProgramme >= 0) {
        close(versProgramme);
    }
    if (depuisProgramme >= 0) {
        close(depuisProgramme);
    }
    if (diagnostics >= 0) {
        close(diagnostics);
    }
    return resultat;
}

std::string decrireStatut(int statut) {
    std::ostringstream s;
    if (WIFEXITED(statut)) {
        s << "exit status " << WEXITSTATUS(statut);
    } else if (WIFSIGNALED(statut)) {
        s << "killed by signal " << WTERMSIG(statut) << " (" << strsignal(WTERMSIG(statut)) << ")";
    } else {
        s << "wait status " << statut;
    }
    return s.str();
}

// The last lines of a text, to show where a run that did not end had stopped.
std::string_view fin(std::string_view texte, int lignes) {
    // A final newline closes the last line; it does not start another.
    std::size_t i = texte.empty() ? 0 : texte.size() - 1;
    while (i > 0) {
        --i;
        if (texte[i] == '\n' && --lignes == 0) {
            return texte.substr(i + 1);
        }
    }
    return texte;
}

// Checks one run. `travail` holds the copied inputs, listed in `entrees`.
bool verifier(const options& o, const execution& r, const fs::path& travail,
              const std::map<std::string, entree>& entrees) {
    bool bon = true;
    if (r.delaiDepasse) {
        std::cout << "the program did not end within " << o.delai
                  << " s and was killed; its console text ended with:\n"
                  << "  \"" << echapper(fin(r.ecran, 3)) << "\"\n";
        return false;
    }
    if (!WIFEXITED(r.statut) || WEXITSTATUS(r.statut) != o.statut) {
        std::cout << "the program ended with " << decrireStatut(r.statut)
                  << "; expected exit status " << o.statut << "\n";
        bon = false;
    }

    // Produced text: under --crlf each line end must be CRLF, then it is compared as LF.
    const auto produit = [&](const std::string& nom, const std::string& texte) {
        if (!o.crlf) {
            return std::optional<std::string>(texte);
        }
        if (!verifierCrlf(nom, texte)) {
            return std::optional<std::string>();
        }
        return std::optional<std::string>(sansCr(texte));
    };

    const auto ecranAttendu = lireFichier(o.dossierCas / "ecran.txt");
    if (!ecranAttendu) {
        std::cout << "ecran.txt: missing from the case folder\n";
        bon = false;
    } else if (const auto ecran = produit("console", r.ecran)) {
        bon = comparer("console (ecran.txt)", *ecranAttendu, *ecran) && bon;
    } else {
        bon = false;
    }

    const std::string erreursAttendues = lireFichier(o.dossierCas / "erreurs.txt").value_or("");
    if (const auto erreurs = produit("standard error", r.erreurs)) {
        if (!comparer("standard error (erreurs.txt)", erreursAttendues, *erreurs)) {
            std::cout << "standard error obtained:\n" << r.erreurs;
            bon = false;
        }
    } else {
        bon = false;
    }

    const std::map<std::string, entree> attendus = releve(o.dossierCas / "attendu");
    const std::map<std::string, entree> apres = releve(travail);
    for (const auto& [nom, e] : apres) {
        if (const auto a = attendus.find(nom); a != attendus.end()) {
            if (a->second.type == entree::genre::dossier) {
                if (e.type != entree::genre::dossier) {
                    std::cout << nom << ": expected a folder, found a " << nomGenre(e.type) << "\n";
                    bon = false;
                }
            } else if (e.type == entree::genre::dossier) {
                std::cout << nom << ": expected a file, found a folder\n";
                bon = false;
            } else if (const auto texte = lireFichier(travail / nom); !texte) {
                std::cout << nom << ": cannot be read\n";
                bon = false;
            } else if (const auto t = produit(nom, *texte)) {
                bon = comparer(nom + " (attendu/" + nom + ")", a->second.contenu, *t) && bon;
            } else {
                bon = false;
            }
        } else if (const auto avant = entrees.find(nom); avant != entrees.end()) {
            if (avant->second.type != e.type) {
                std::cout << nom << ": input " << nomGenre(avant->second.type)
                          << " was replaced by a " << nomGenre(e.type) << "\n";
                bon = false;
            } else if (e.type == entree::genre::lien && avant->second.contenu != e.contenu) {
                std::cout << nom << ": input link now points to \"" << echapper(e.contenu)
                          << "\" instead of \"" << echapper(avant->second.contenu) << "\"\n";
                bon = false;
            } else if (avant->second.contenu != e.contenu) {
                bon = comparer(nom + " (input, must be left unchanged)", avant->second.contenu,
                               e.contenu) &&
                      bon;
            }
        } else {
            std::cout << nom << ": unexpected " << nomGenre(e.type)
                      << " created (not in attendu/)\n";
            bon = false;
        }
    }
    for (const auto& [nom, e] : entrees) {
        if (!apres.contains(nom)) {
            std::cout << nom << ": input " << nomGenre(e.type) << " was removed\n";
            bon = false;
        }
    }
    for (const auto& [nom, e] : attendus) {
        if (!apres.contains(nom)) {
            std::cout << nom << ": expected " << nomGenre(e.type) << " was not created\n";
            bon = false;
        }
    }
    return bon;
}

// One argument a line; the last line's end is optional.
std::vector<std::string> lignes(const std::string& texte) {
    std::vector<std::string> resultat;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        const std::size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) {
            resultat.push_back(texte.substr(debut));
            break;
        }
        resultat.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return resultat;
}

int executer(options o) {
    if (!fs::is_directory(o.dossierCas)) {
        std::cout << o.dossierCas.string() << ": no such case folder\n";
        return usage;
    }
    if (!o.lanceur.empty() && fs::exists(o.dossierCas / "linux-seulement")) {
        std::cout << "skipped: this case runs on Linux only\n";
        return ignore;
    }

    std::string clavier;
    if (fs::exists(o.dossierCas / "clavier.txt")) {
        const auto texte = lireFichier(o.dossierCas / "clavier.txt");
        if (!texte) {
            std::cout << "clavier.txt: cannot be read\n";
            return usage;
        }
        clavier = *texte;
    }
    if (fs::exists(o.dossierCas / "arguments.txt")) {
        const auto texte = lireFichier(o.dossierCas / "arguments.txt");
        if (!texte) {
            std::cout << "arguments.txt: cannot be read\n";
            return usage;
        }
        o.arguments = lignes(*texte);
    }
    if (fs::exists(o.dossierCas / "statut.txt")) {
        const auto texte = lireFichier(o.dossierCas / "statut.txt");
        if (!texte || texte->empty()) {
            std::cout << "statut.txt: cannot be read\n";
            return usage;
        }
        o.statut = std::atoi(texte->c_str());
    }

    std::string modele = (fs::temp_directory_path() / "verifier-XXXXXX").string();
    if (mkdtemp(modele.data()) == nullptr) {
        std::cout << "mkdtemp: " << std::strerror(errno) << "\n";
        return usage;
    }
    const fs::path racine = modele;
    const fs::path travail = racine / "travail";

    int code = echec;
    try {
        fs::create_directory(travail);
        for (const auto& e : fs::directory_iterator(o.dossierCas)) {
            if (!nonCopies.contains(e.path().filename().string())) {
                fs::copy(e.path(), travail / e.path().filename(),
                         fs::copy_options::recursive | fs::copy_options::copy_symlinks);
            }
        }
        const std::map<std::string, entree> entrees = releve(travail);

        // The program runs from another folder: its path must not depend on ours.
        std::vector<std::string> commande = o.lanceur;
        if (!commande.empty() && commande.front().find('/') != std::string::npos) {
            commande.front() = fs::absolute(commande.front()).string();
        }
        commande.push_back(o.programme.find('/') != std::string::npos
                               ? fs::absolute(o.programme).string()
                               : o.programme);
        commande.insert(commande.end(), o.arguments.begin(), o.arguments.end());

        const auto r = lancer(commande, travail, clavier, o.delai);
        if (r) {
            code = verifier(o, *r, travail, entrees) ? reussite : echec;
            if (std::getenv("VERIFIER_GARDER") != nullptr) {
                std::ofstream(racine / "ecran-obtenu.txt", std::ios::binary) << r->ecran;
                std::ofstream(racine / "erreurs-obtenues.txt", std::ios::binary) << r->erreurs;
            }
        }
    } catch (const fs::filesystem_error& e) {
        std::cout << e.what() << "\n";
        code = usage;
    }

    if (std::getenv("VERIFIER_GARDER") != nullptr) {
        std::cout << "work folder kept: " << travail.string() << "\n";
    } else {
        std::error_code ignoree;
        fs::remove_all(racine, ignoree);
    }
    if (code == reussite) {
        std::cout << "passed\n";
    }
    return code;
}

} // namespace

int main(int argc, char** argv) {
    const auto o = lireOptions(argc, argv);
    if (!o) {
        std::cerr << "usage: verifier <case-folder> <program> [--lanceur <word>]... [--crlf] "
                     "[--delai <seconds>]\n";
        return usage;
    }
    // A program that stops reading its input must not kill us through a broken pipe.
    std::signal(SIGPIPE, SIG_IGN);
    return executer(*o);
}
