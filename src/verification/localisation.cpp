/*
 * Reads the checked text again, line by line, through the reader's tamponFichier: allerA moves the
 * buffer to an offset, and each ligneSuivante call consumes one line, returning its first words
 * and its word count.
 */
#include "verification/localisation.h"

#include "lecture/lecturesDirectes.h"
#include "lecture/tamponFichier.h"

namespace {

constexpr std::size_t longueurGardee = 64;

} // namespace

localisation::localisation(tamponFichier& tampon) : tampon(tampon) {}

void localisation::allerA(std::uint64_t debut) { tampon.allerA(debut); }

bool localisation::ligneSuivante(std::vector<std::string>& mots, std::size_t& nombre,
                                 std::size_t maximum) {
    mots.clear();
    nombre = 0;
    // The buffer ends the text where the reader's text ends (Ctrl-Z on Windows).
    int c = tampon.sgetc();
    if (c == std::char_traits<char>::eof()) {
        return false;
    }
    bool dansMot = false;
    for (; c != std::char_traits<char>::eof() && c != '\n'; c = tampon.snextc()) {
        if (lecturesDirectes::blanc(c)) {
            dansMot = false;
            continue;
        }
        if (!dansMot) {
            dansMot = true;
            ++nombre;
            if (nombre <= maximum) {
                mots.emplace_back();
            }
        }
        // Words past maximum are still counted; e.g. a ten-word line with maximum 8 gives nombre
        // 10 and eight entries, each kept to longueurGardee bytes.
        if (nombre <= maximum && mots.back().size() < longueurGardee) {
            mots.back() += std::char_traits<char>::to_char_type(c);
        }
    }
    // The newline is consumed so the next call starts on the next line.
    if (c == '\n') {
        tampon.sbumpc();
    }
    return true;
}
