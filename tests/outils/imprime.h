#pragma once

// Helpers for checking printed text against the column layout.

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

// How an amount that is the NaN of inf - inf or 0 * inf is printed. The processor gives the sign:
// x86 makes that NaN negative, most others positive. The C runtime gives the text: the GNU one
// writes the sign ("-nan"), the Windows one does not ("nan").
#if (defined(__x86_64__) || defined(__i386__)) && !defined(_WIN32)
inline const std::string nanImprime = "-nan";
#else
inline const std::string nanImprime = "nan";
#endif

// n spaces, so that every count in an expected line can be checked against the ruler.
inline std::string blancs(std::size_t n) { return std::string(n, ' '); }

// The text that a record's insertion operator writes to a fresh stream.
template <typename T> std::string imprimer(const T& enregistrement) {
    std::ostringstream sortie;
    sortie << enregistrement;
    return sortie.str();
}

// The lines of a text, without their newlines.
inline std::vector<std::string> lignes(const std::string& texte) {
    std::vector<std::string> resultat;
    std::istringstream flux(texte);
    for (std::string ligne; std::getline(flux, ligne);) {
        resultat.push_back(ligne);
    }
    return resultat;
}
