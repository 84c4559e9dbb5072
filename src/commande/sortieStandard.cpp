#include "commande/sortieStandard.h"

#include "saisie/terminal.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace {

// As large as the report's blocks, so that each goes out in one write.
constexpr std::size_t tailleBloc = 64 * 1024;

// The reason in French, as the program's other messages; the system's own words otherwise.
std::string raison(int erreur) {
    switch (erreur) {
    case ENOSPC:
        return "plus de place sur le disque";
    case EFBIG:
        return "fichier trop grand";
    case EPIPE:
        return "le tube est ferme";
    case EIO:
        return "erreur d'entree-sortie";
    case EBADF:
        return "la sortie standard est fermee";
#ifdef EDQUOT
    case EDQUOT:
        return "quota de disque depasse";
#endif
    default:
        return std::strerror(erreur);
    }
}

} // namespace

// A reader that went away (a pipe closed) is a failed write like any other, told and the invoice
// files still written, rather than a SIGPIPE that would stop the run half-way.
sortieSurveillee::sortieSurveillee() : sortie(std::cout.rdbuf(this)) {
#ifdef SIGPIPE
    tubeFerme = std::signal(SIGPIPE, SIG_IGN);
#endif
    if (!terminal::sortieInteractive()) {
        // Nothing is written on standard output before this: its buffer may still be chosen.
        // Buffered, it would write the first bytes of every block apart.
        std::setvbuf(stdout, nullptr, _IONBF, 0);
        bloc.resize(tailleBloc);
        setp(bloc.data(), bloc.data() + bloc.size());
    }
}

sortieSurveillee::~sortieSurveillee() {
    livrer();
#ifdef SIGPIPE
    std::signal(SIGPIPE, tubeFerme);
#endif
    std::cout.rdbuf(sortie);
}

bool sortieSurveillee::livrer() {
    char* const debut = pbase();
    const std::streamsize n = pptr() - debut;
    setp(debut, epptr());
    if (n == 0 || echec != 0) {
        return echec == 0;
    }
    errno = 0;
    if (sortie->sputn(debut, n) < n) {
        noterEchec();
        return false;
    }
    return true;
}

// errno is read right after the failed call, before anything else can change it.
void sortieSurveillee::noterEchec() {
    if (echec == 0) {
        echec = errno != 0 ? errno : EIO;
    }
}

sortieSurveillee::int_type sortieSurveillee::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    if (!bloc.empty()) {
        if (!livrer()) {
            return traits_type::eof();
        }
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        return c;
    }
    errno = 0;
    if (echec != 0 ||
        traits_type::eq_int_type(sortie->sputc(traits_type::to_char_type(c)), traits_type::eof())) {
        noterEchec();
        return traits_type::eof();
    }
    return c;
}

std::streamsize sortieSurveillee::xsputn(const char* s, std::streamsize n) {
    if (echec != 0) {
        return 0;
    }
    if (!bloc.empty()) {
        // Short texts are gathered; a long one (a report's block) goes out in one piece, after
        // what was gathered before it.
        const bool court = n < static_cast<std::streamsize>(bloc.size() / 2);
        if ((!court || n > epptr() - pptr()) && !livrer()) {
            return 0;
        }
        if (court) {
            traits_type::copy(pptr(), s, static_cast<std::size_t>(n));
            pbump(static_cast<int>(n));
            return n;
        }
    }
    errno = 0;
    const std::streamsize ecrits = sortie->sputn(s, n);
    if (ecrits < n) {
        noterEchec();
    }
    return ecrits;
}

// std::cout's own buffer writes through stdout, whose buffer is flushed here too.
int sortieSurveillee::sync() {
    if (echec != 0 || !livrer()) {
        return -1;
    }
    errno = 0;
    if (sortie->pubsync() != 0 || std::fflush(stdout) != 0) {
        noterEchec();
        return -1;
    }
    return 0;
}

int sortieSurveillee::terminer(int statut) {
    std::cout.flush();
    if (echec == 0 && std::cout.fail()) {
        echec = EIO;
    }
    if (echec == 0) {
        return statut;
    }
    std::cerr << "facturation: erreur d'ecriture sur la sortie standard: " << raison(echec) << "\n";
    return 1;
}
