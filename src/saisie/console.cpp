/*
 * Reads console input a line or a character at a time, dropping a carriage return that belongs to
 * a CRLF line end.
 */
#include "saisie/console.h"

#include <istream>
#include <string>

bool lireLigne(std::istream& console, std::string& ligne) {
    if (!std::getline(console, ligne)) {
        ligne.clear();
        return false;
    }
    if (!ligne.empty() && ligne.back() == '\r') {
        ligne.pop_back();
    }
    return true;
}

std::optional<char> lireCaractere(std::istream& console) {
    using traits = std::istream::traits_type;
    traits::int_type lu = console.get();
    // A CR followed by LF is returned as the LF; a lone CR is returned as itself.
    if (lu == '\r' && console.peek() == '\n') {
        lu = console.get();
    }
    if (traits::eq_int_type(lu, traits::eof())) {
        return std::nullopt;
    }
    return traits::to_char_type(lu);
}
