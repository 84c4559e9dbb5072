/*
 * A stream buffer that holds a report's text in a 64 KiB block and delivers it to two streams. The
 * whole block goes to the file each time it fills or terminer is called. The console gets only
 * what it has not yet seen, from pourConsole to pptr. messagesEnOrdre first catches the console
 * up, so its messages land after the report text written before them.
 */
#include "sortieRapport.h"

#include <cstddef>

namespace {

// As large as the block writes that a report of a big day is timed against.
constexpr std::size_t tailleBloc = 64 * 1024;

} // namespace

sortieRapport::sortieRapport(std::ostream& console, std::ostream& fichier, bool consoleSuivie)
    : console(console), fichier(fichier), consoleSuivie(consoleSuivie), bloc(tailleBloc) {
    setp(bloc.data(), bloc.data() + bloc.size());
    pourConsole = pbase();
}

void sortieRapport::terminer() {
    livrer();
    console.flush();
}

void sortieRapport::rattraperConsole() {
    // Writes only the span since the last catch-up, so the console never gets the same bytes
    // twice.
    console.write(pourConsole, pptr() - pourConsole);
    pourConsole = pptr();
}

void sortieRapport::livrer() {
    rattraperConsole();
    fichier.write(pbase(), pptr() - pbase());
    setp(bloc.data(), bloc.data() + bloc.size());
    pourConsole = pbase();
}

sortieRapport::int_type sortieRapport::overflow(int_type c) {
    livrer();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

// The printout hands its text over a line at a time: one copy when the line fits in the block.
std::streamsize sortieRapport::xsputn(const char* s, std::streamsize n) {
    // Text larger than the space left goes through the base class, which puts the characters one
    // at a time and calls overflow each time the block is full.
    if (n > epptr() - pptr()) {
        return std::streambuf::xsputn(s, n);
    }
    traits_type::copy(pptr(), s, static_cast<std::size_t>(n));
    pbump(static_cast<int>(n));
    return n;
}

int sortieRapport::sync() {
    if (consoleSuivie) {
        rattraperConsole();
        console.flush();
    }
    return 0;
}

sortieRapport::messagesEnOrdre::int_type sortieRapport::messagesEnOrdre::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    rapport.rattraperConsole();
    messages.put(traits_type::to_char_type(c));
    return messages ? c : traits_type::eof();
}

std::streamsize sortieRapport::messagesEnOrdre::xsputn(const char* s, std::streamsize n) {
    rapport.rattraperConsole();
    messages.write(s, n);
    return messages ? n : 0;
}

int sortieRapport::messagesEnOrdre::sync() {
    rapport.rattraperConsole();
    return messages.flush() ? 0 : -1;
}
