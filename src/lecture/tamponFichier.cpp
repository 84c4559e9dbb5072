/*
 * Fills a streambuf's get area from a binary filebuf one chunk at a time, cut at the first
 * end-of-text byte. debutMorceau keeps the file offset of the chunk's first byte, so positions
 * stay right across refills. underflow, devantApresLecture and allerA call relire before the
 * chunk's bytes move or go. fini stops further reads once a read returned nothing or end-of-text
 * was met.
 */
#include "lecture/tamponFichier.h"

#include <algorithm>
#include <cstring>

namespace {

// Whether the reader of the file takes c as the end of the text (Ctrl-Z on Windows).
bool finDeTexte([[maybe_unused]] char c) {
#ifdef _WIN32
    return c == '\x1a';
#else
    return false;
#endif
}

} // namespace

tamponFichier::tamponFichier() : morceau(tailleMorceau + marge) {}

bool tamponFichier::ouvrir(const std::string& nom) {
    source.close();
    debutMorceau = 0;
    fini = false;
    setg(morceau.data(), morceau.data(), morceau.data());
    return source.open(nom, std::ios::in | std::ios::binary) != nullptr;
}

void tamponFichier::allerA(std::uint64_t octet) {
    relire();
    source.pubseekpos(static_cast<std::streamoff>(octet), std::ios::in);
    debutMorceau = octet;
    fini = false;
    setg(morceau.data(), morceau.data(), morceau.data());
}

void tamponFichier::remplir(std::size_t gardes) {
    const std::streamsize lu =
        source.sgetn(morceau.data() + gardes, static_cast<std::streamsize>(tailleMorceau - gardes));
    char* const debut = morceau.data() + gardes;
    char* const fin = debut + std::max<std::streamsize>(lu, 0);
    char* const arret = std::find_if(debut, fin, finDeTexte);
    // An empty read, or an end-of-text byte whose following bytes are never shown, ends the text.
    if (arret != fin || lu <= 0) {
        fini = true;
    }
    setg(morceau.data(), morceau.data(), arret);
}

tamponFichier::int_type tamponFichier::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    relire();
    // The whole chunk was consumed, so its length is added: a 65536-byte chunk starting at 0 makes
    // the next start at 65536.
    debutMorceau += static_cast<std::uint64_t>(egptr() - eback());
    setg(morceau.data(), morceau.data(), morceau.data());
    if (fini) {
        return traits_type::eof();
    }
    remplir(0);
    return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

std::string_view tamponFichier::devantApresLecture(std::size_t maximum) {
    maximum = std::min(maximum, tailleMorceau);
    auto reste = static_cast<std::size_t>(egptr() - gptr());
    if (reste < maximum) {
        relire();
        // What is left moves to the start of the chunk and the file is read on after it.
        debutMorceau += static_cast<std::uint64_t>(gptr() - eback());
        // memmove, not memcpy: the kept bytes can overlap their new place at the chunk's start.
        std::memmove(morceau.data(), gptr(), reste);
        remplir(reste);
        reste = static_cast<std::size_t>(egptr() - gptr());
    }
    return {gptr(), std::min(reste, maximum)};
}
