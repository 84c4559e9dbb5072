#pragma once

// The lines that the sales file reader prints on the console when an extraction fails, one for
// each kind of value it expected.

#include <string>

inline const std::string erreurMot = "erreur 1 attendu serie de charactere\n";
inline const std::string erreurEntier = "erreur 1 attendu entier\n";
inline const std::string erreurReel = "erreur 1 attendu naturel\n";
inline const std::string erreurCaractere = "erreur 1 attendu charactere\n";

// A customer record read at the end of the file: its number, its three words and its count of
// article lines all fail, which is how every report ends.
inline const std::string finDeFichier =
    erreurEntier + erreurMot + erreurMot + erreurMot + erreurEntier;
