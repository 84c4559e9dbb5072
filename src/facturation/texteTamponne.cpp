#include "facturation/texteTamponne.h"

#include "commun/calcul.h"

#include <cmath>
#include <cstdint>
#include <locale>

bool texteTamponne::estOrdinaire(const std::ostream& os) {
    const std::ios::fmtflags f = os.flags();
    const std::ios::fmtflags base = f & std::ios::basefield;
    return (f & (std::ios::showpos | std::ios::showpoint | std::ios::showbase |
                 std::ios::uppercase)) == std::ios::fmtflags{} &&
           (base == std::ios::dec || base == std::ios::fmtflags{}) &&
           os.getloc() == std::locale::classic();
}

texteTamponne& texteTamponne::montant(float valeur, std::size_t largeur) {
    // NaN and infinities as the stream writes them: C runtimes differ on the sign of a NaN (the
    // GNU one writes it, the Windows one does not).
    if (!ordinaire || !std::isfinite(valeur)) {
        return champ(commeLeFlux(valeur), largeur, false);
    }
    // Wide enough for the largest float: 39 digits, a sign and three characters more.
    char chiffres[64];
    char* fin = chiffres;
    // Whole cents give the two decimals that the stream would write, much faster than
    // std::to_chars with a precision.
    const double centimes = enCentimes(valeur);
    if (std::fabs(centimes) < 1e15) {
        if (std::signbit(valeur)) {
            *fin++ = '-';
        }
        const auto c = static_cast<std::uint64_t>(std::fabs(centimes));
        fin = std::to_chars(fin, chiffres + sizeof chiffres, c / 100).ptr;
        *fin++ = '.';
        *fin++ = static_cast<char>('0' + c / 10 % 10);
        *fin++ = static_cast<char>('0' + c % 10);
    } else {
        fin = std::to_chars(chiffres, chiffres + sizeof chiffres, double{valeur},
                            std::chars_format::fixed, 2)
                  .ptr;
    }
    return champ(std::string_view(chiffres, static_cast<std::size_t>(fin - chiffres)), largeur,
                 false);
}
