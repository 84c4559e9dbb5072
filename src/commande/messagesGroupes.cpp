/*
 * Characters written go into the fixed block that serves as the put area. The block goes to the
 * destination, with a flush, when it fills, on sync and on destruction.
 */
#include "commande/messagesGroupes.h"

messagesGroupes::messagesGroupes(std::ostream& destination)
    : std::ostream(static_cast<std::streambuf*>(this)), destination(destination) {
    setp(bloc.data(), bloc.data() + bloc.size());
}

messagesGroupes::~messagesGroupes() { sync(); }

bool messagesGroupes::livrer() {
    const std::streamsize n = pptr() - pbase();
    setp(bloc.data(), bloc.data() + bloc.size());
    // The put area is reset before the write, so a block the destination refused is dropped, not
    // retried.
    return n == 0 || destination.write(bloc.data(), n).flush();
}

std::streambuf::int_type messagesGroupes::overflow(std::streambuf::int_type c) {
    if (!livrer()) {
        return std::streambuf::traits_type::eof();
    }
    if (!std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof())) {
        *pptr() = std::streambuf::traits_type::to_char_type(c);
        pbump(1);
    }
    return std::streambuf::traits_type::not_eof(c);
}

int messagesGroupes::sync() { return livrer() ? 0 : -1; }
