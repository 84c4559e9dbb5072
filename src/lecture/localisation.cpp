/*
 * Turns byte offsets into line and column, and reads the word at an offset, over a binary
 * ifstream. situer counts line feeds forward from the last counted offset, one chunk at a time.
 * motA seeks straight to its offset. Both share the stream, so each clears its state and seeks
 * before reading.
 */
#include "lecture/localisation.h"

#include "lecture/lecturesDirectes.h"
#include "lecture/tamponFichier.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t tailleTampon = 64 * 1024;

} // namespace

localisation::localisation(const std::string& nom)
    : source(nom, std::ios::in | std::ios::binary), tampon(tailleTampon) {}

localisation::lieu localisation::situer(std::uint64_t position) {
    // Line feeds can only be counted forward, so an earlier offset restarts the count at the
    // file's start.
    if (position < lu) {
        lu = 0;
        ligne = 1;
        debutLigne = 0;
    }
    // A previous read that reached the end leaves failbit set, and seekg does nothing until it is
    // cleared.
    source.clear();
    source.seekg(static_cast<std::streamoff>(lu));
    while (lu < position && source) {
        const auto voulu =
            static_cast<std::streamsize>(std::min<std::uint64_t>(position - lu, tampon.size()));
        source.read(tampon.data(), voulu);
        const auto n = static_cast<std::size_t>(source.gcount());
        const char* const debut = tampon.data();
        const char* const fin = debut + n;
        for (const char* p = debut; (p = static_cast<const char*>(std::memchr(
                                         p, '\n', static_cast<std::size_t>(fin - p)))) != nullptr;
             ++p) {
            ++ligne;
            // Example: with lu at 100, a line feed at index 9 of the chunk makes the next line
            // start at byte 110.
            debutLigne = lu + static_cast<std::uint64_t>(p - debut) + 1;
        }
        lu += n;
        if (n == 0) {
            break;
        }
    }
    // Columns count from 1: position 110 on a line starting at 110 gives column 1.
    return {ligne, position - debutLigne + 1};
}

std::string localisation::motA(std::uint64_t position, std::size_t maximum, bool& coupe) {
    std::string mot;
    coupe = false;
    source.clear();
    source.seekg(static_cast<std::streamoff>(position));
    std::streambuf& flux = *source.rdbuf();
    for (int c = flux.sgetc(); c != std::char_traits<char>::eof(); c = flux.snextc()) {
        const char octet = std::char_traits<char>::to_char_type(c);
        if (lecturesDirectes::blanc(c) || tamponFichier::finDeTexte(octet)) {
            break;
        }
        if (mot.size() == maximum) {
            coupe = true;
            break;
        }
        mot += octet;
    }
    return mot;
}
