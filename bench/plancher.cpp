// The block floor against which facturation is timed: what a report cannot do without, reading
// the sales file once and writing as many console and invoice bytes, in 64 KiB writes, with no
// parsing and no formatting in between.
//
//   plancher VENTES CONSOLE FACTURE SORTIE
//
// Reads VENTES in 64 KiB reads, then writes on standard output as many bytes as CONSOLE holds
// and into SORTIE as many as FACTURE holds, in 64 KiB writes, a block of each in turn, as the
// report hands its blocks to both streams. Every write comes from one 64 KiB buffer, loaded once
// with the start of FACTURE and reused: the bytes stay in the processor's cache, so the floor
// costs the system calls and the kernel's copies and nothing else, and a program's ratio to it
// is what the program costs above its bytes. (Writing from the captured files themselves would
// add the cost of bringing 2.9 GB through memory, which the program never pays.) SORTIE holds
// FACTURE's size, not its bytes.

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t bloc = 64 * 1024;

[[noreturn]] void echouer(const std::string& quoi) {
    std::cerr << "plancher: " << quoi << ": " << std::strerror(errno) << '\n';
    std::exit(EXIT_FAILURE);
}

int ouvrir(const char* nom) {
    const int fd = ::open(nom, O_RDONLY);
    if (fd < 0) {
        echouer(nom);
    }
    return fd;
}

std::size_t taille(const char* nom) {
    struct stat etat {};
    if (::stat(nom, &etat) != 0) {
        echouer(nom);
    }
    return static_cast<std::size_t>(etat.st_size);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: plancher VENTES CONSOLE FACTURE SORTIE\n";
        return EXIT_FAILURE;
    }
    static char tampon[bloc];

    const int ventes = ouvrir(argv[1]);
    while (::read(ventes, tampon, sizeof tampon) > 0) {
    }
    ::close(ventes);

    const std::size_t console = taille(argv[2]);
    const std::size_t facture = taille(argv[3]);
    const int modele = ouvrir(argv[3]);
    if (::read(modele, tampon, sizeof tampon) < 0) {
        echouer(argv[3]);
    }
    ::close(modele);

    const int sortie = ::open(argv[4], O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (sortie < 0) {
        echouer(argv[4]);
    }
    const auto ecrire = [](int fd, std::size_t total, std::size_t position) {
        if (position >= total) {
            return;
        }
        const std::size_t n = std::min(bloc, total - position);
        if (::write(fd, tampon, n) != static_cast<ssize_t>(n)) {
            echouer("write");
        }
    };
    for (std::size_t position = 0; position < console || position < facture; position += bloc) {
        ecrire(STDOUT_FILENO, console, position);
        ecrire(sortie, facture, position);
    }
    return ::close(sortie) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
