#pragma once

// Helpers for checking printed text against the column layout.

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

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
