// The floors against which facturation is timed: the same bytes in and out, with no parsing and
// no formatting in between.
//
//   plancher blocs VENTES CONSOLE FACTURE SORTIE
//       The block floor: reads VENTES once in 64 KiB reads, then writes the CONSOLE bytes on
//       standard output and the FACTURE bytes into SORTIE in 64 KiB writes, a block of each in
//       turn. Timed.
//
// The floor of the printout that flushed every line, in its write calls (before reports were
// written in blocks):
//   plancher decouper CAPTURE LIMITES
//       Works out where facturation's write calls begin and end in one of its captured outputs
//       (the console or the invoice file) from where it flushes, and writes their lengths into
//       LIMITES (native 32-bit integers). Not timed.
//   plancher lister LIMITES
//       Prints those lengths, one a line, to be compared with a system call trace.
//   plancher rejouer VENTES CONSOLE LIMITES_CONSOLE FACTURE LIMITES_FACTURE SORTIE
//       Reads VENTES in the reads that facturation makes, then writes the CONSOLE bytes on
//       standard output and the FACTURE bytes into SORTIE, write call for write call, one
//       invoice on the console then the same invoice in the file, as facturation does. Timed.
//
// Where facturation flushes: every end of line written with std::endl, and the console before
// each read of the keyboard (std::cin is tied to std::cout). Text between two flushes goes out
// in one write call, since no run of it fills a stream buffer.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

[[noreturn]] void echouer(const std::string& quoi) {
    std::cerr << "plancher: " << quoi << ": " << std::strerror(errno) << '\n';
    std::exit(EXIT_FAILURE);
}

// A whole file mapped read-only.
class projection {
public:
    explicit projection(const char* nom) {
        const int fd = ::open(nom, O_RDONLY);
        if (fd < 0) {
            echouer(nom);
        }
        struct stat etat {};
        if (::fstat(fd, &etat) != 0) {
            echouer(nom);
        }
        taille = static_cast<std::size_t>(etat.st_size);
        if (taille > 0) {
            void* p = ::mmap(nullptr, taille, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
            if (p == MAP_FAILED) {
                echouer(nom);
            }
            ::madvise(p, taille, MADV_SEQUENTIAL);
            donnees = static_cast<const char*>(p);
        }
        ::close(fd);
    }
    projection(const projection&) = delete;
    projection& operator=(const projection&) = delete;
    ~projection() {
        if (donnees != nullptr) {
            ::munmap(const_cast<char*>(donnees), taille);
        }
    }

    const char* donnees = nullptr;
    std::size_t taille = 0;
};

bool commencePar(std::string_view ligne, std::string_view debut) {
    return ligne.substr(0, debut.size()) == debut;
}

bool estLigneArticle(std::string_view ligne) {
    return ligne.size() > 4 && commencePar(ligne, "    ") && ligne[4] != ' ' && ligne[4] != '=' &&
           !commencePar(ligne, "    No.Art.");
}

// Whether facturation flushes right after this line (which ends with its '\n').
bool finDEcriture(std::string_view ligne, std::string_view precedente) {
    if (ligne == "\n") {
        // The empty line after the last article line (or the column rule), and the end of line that
        // the driver writes after the summary.
        return estLigneArticle(precedente) || commencePar(precedente, "    ====") ||
               precedente.find("Clients Non-membre :") != std::string_view::npos ||
               commencePar(precedente, "aucune vente pour la journee de ");
    }
    return commencePar(ligne, "Magasin chez Bonprix") || commencePar(ligne, "4120 blv. Berthier") ||
           estLigneArticle(ligne) || ligne == "\f\n" ||
           ligne.find("Nombre de factures :") != std::string_view::npos ||
           commencePar(ligne, "aucune vente pour la journee de ") ||
           commencePar(ligne, "erreur 1 attendu") ||
           ligne == "voulez-vous faire un autre rapport? (o/n)\n" ||
           ligne == "Entrer la date des transactions? \n";
}

int decouper(const char* capture, const char* limites) {
    const projection texte(capture);
    std::vector<std::uint32_t> longueurs;
    const std::string_view tout(texte.donnees == nullptr ? "" : texte.donnees, texte.taille);
    std::size_t debutEcriture = 0;
    std::size_t debutLigne = 0;
    std::string_view precedente;
    while (debutLigne < tout.size()) {
        const std::size_t nl = tout.find('\n', debutLigne);
        if (nl == std::string_view::npos) {
            break;
        }
        const std::string_view ligne = tout.substr(debutLigne, nl + 1 - debutLigne);
        if (finDEcriture(ligne, precedente)) {
            longueurs.push_back(static_cast<std::uint32_t>(nl + 1 - debutEcriture));
            debutEcriture = nl + 1;
        }
        precedente = ligne;
        debutLigne = nl + 1;
    }
    // What is left goes out when the program ends.
    if (debutEcriture < tout.size()) {
        longueurs.push_back(static_cast<std::uint32_t>(tout.size() - debutEcriture));
    }

    const int fd = ::open(limites, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) {
        echouer(limites);
    }
    const auto octets = longueurs.size() * sizeof(std::uint32_t);
    const auto* p = reinterpret_cast<const char*>(longueurs.data());
    for (std::size_t fait = 0; fait < octets;) {
        const ssize_t n = ::write(fd, p + fait, octets - fait);
        if (n <= 0) {
            echouer(limites);
        }
        fait += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return EXIT_SUCCESS;
}

int lister(const char* limites) {
    const projection l(limites);
    std::string texte;
    for (std::size_t i = 0; i + sizeof(std::uint32_t) <= l.taille; i += sizeof(std::uint32_t)) {
        std::uint32_t n = 0;
        std::memcpy(&n, l.donnees + i, sizeof n);
        texte += std::to_string(n);
        texte += '\n';
    }
    std::cout << texte;
    return EXIT_SUCCESS;
}

// One stream to replay: its bytes, the lengths of its write calls, and where it stands.
struct flux {
    flux(const char* octets, const char* limites) : texte(octets), longueurs(limites) {}

    bool fini() const { return indice + sizeof(std::uint32_t) > longueurs.taille; }

    // Writes up to and including the end of the next invoice (its form feed line), or to the end.
    void rejouerFacture(int fd) {
        while (!fini()) {
            std::uint32_t n = 0;
            std::memcpy(&n, longueurs.donnees + indice, sizeof n);
            indice += sizeof n;
            if (position + n > texte.taille) {
                errno = EINVAL;
                echouer("limites plus longues que le texte");
            }
            const char* debut = texte.donnees + position;
            if (::write(fd, debut, n) != static_cast<ssize_t>(n)) {
                echouer("write");
            }
            position += n;
            if (n >= 2 && debut[n - 2] == '\f' && debut[n - 1] == '\n') {
                return;
            }
        }
    }

    projection texte;
    projection longueurs;
    std::size_t position = 0;
    std::size_t indice = 0;
};

int rejouer(char** arguments) {
    // The sales file, in the reads of an input file stream (its buffer less one character).
    {
        const int fd = ::open(arguments[0], O_RDONLY);
        if (fd < 0) {
            echouer(arguments[0]);
        }
        static char tampon[8191];
        while (::read(fd, tampon, sizeof tampon) > 0) {
        }
        ::close(fd);
    }

    flux console(arguments[1], arguments[2]);
    flux facture(arguments[3], arguments[4]);
    const int sortie = ::open(arguments[5], O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (sortie < 0) {
        echouer(arguments[5]);
    }
    while (!console.fini() || !facture.fini()) {
        console.rejouerFacture(STDOUT_FILENO);
        facture.rejouerFacture(sortie);
    }
    return ::close(sortie) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

constexpr std::size_t bloc = 64 * 1024;

int blocs(char** arguments) {
    static char tampon[bloc];
    {
        const int fd = ::open(arguments[0], O_RDONLY);
        if (fd < 0) {
            echouer(arguments[0]);
        }
        while (::read(fd, tampon, sizeof tampon) > 0) {
        }
        ::close(fd);
    }

    const projection console(arguments[1]);
    const projection facture(arguments[2]);
    const int sortie = ::open(arguments[3], O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (sortie < 0) {
        echouer(arguments[3]);
    }
    const auto ecrire = [](int fd, const projection& texte, std::size_t position) {
        if (position >= texte.taille) {
            return;
        }
        const std::size_t n = std::min(bloc, texte.taille - position);
        if (::write(fd, texte.donnees + position, n) != static_cast<ssize_t>(n)) {
            echouer("write");
        }
    };
    for (std::size_t position = 0; position < console.taille || position < facture.taille;
         position += bloc) {
        ecrire(STDOUT_FILENO, console, position);
        ecrire(sortie, facture, position);
    }
    return ::close(sortie) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "blocs" && argc == 6) {
        return blocs(argv + 2);
    }
    if (mode == "decouper" && argc == 4) {
        return decouper(argv[2], argv[3]);
    }
    if (mode == "lister" && argc == 3) {
        return lister(argv[2]);
    }
    if (mode == "rejouer" && argc == 8) {
        return rejouer(argv + 2);
    }
    std::cerr << "usage: plancher blocs VENTES CONSOLE FACTURE SORTIE\n"
                 "       plancher decouper CAPTURE LIMITES\n"
                 "       plancher lister LIMITES\n"
                 "       plancher rejouer VENTES CONSOLE LIMITES_CONSOLE FACTURE LIMITES_FACTURE "
                 "SORTIE\n";
    return EXIT_FAILURE;
}
