#include "verification/localisation.h"

#include "lecture/lecturesDirectes.h"
#include "verification/tamponFichier.h"

namespace {

constexpr std::size_t longueurGardee = 64;

} // namespace

localisation::localisation(const std::string& nom) : source(nom, std::ios::in | std::ios::binary) {}

void localisation::allerA(std::uint64_t debut) {
    source.clear();
    source.seekg(static_cast<std::streamoff>(debut));
}

bool localisation::ligneSuivante(std::vector<std::string>& mots, std::size_t& nombre,
                                 std::size_t maximum) {
    mots.clear();
    nombre = 0;
    std::streambuf& flux = *source.rdbuf();
    int c = flux.sgetc();
    if (!source || c == std::char_traits<char>::eof() ||
        tamponFichier::finDeTexte(std::char_traits<char>::to_char_type(c))) {
        return false;
    }
    bool dansMot = false;
    for (; c != std::char_traits<char>::eof() && c != '\n'; c = flux.snextc()) {
        const char octet = std::char_traits<char>::to_char_type(c);
        if (tamponFichier::finDeTexte(octet)) {
            return true;
        }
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
        if (nombre <= maximum && mots.back().size() < longueurGardee) {
            mots.back() += octet;
        }
    }
    if (c == '\n') {
        flux.sbumpc();
    }
    return true;
}
