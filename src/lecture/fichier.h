#pragma once

#include "lecture/lecturesDirectes.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>
#include <streambuf>
#include <string>

class tamponFichier;

// The sales file reader: an input file stream whose typed extractions leave a zero value and
// print a French error line on the console when they fail. Once an extraction has failed the
// reader stays not valid (and every later extraction fails too) until it is opened again.
//
// Preconditions: the console stream outlives the reader, and no locale, format flag, width, tie
// or exception mask is ever set on the reader: its extractions read straight from the buffer,
// with the classic locale's whitespace, digits and decimal point.
class fichier : public std::ifstream {
public:
    explicit fichier(std::ostream& console = std::cout);
    ~fichier() override;

    // Opens the named file; false, with a message on the console, when it is absent or empty.
    // An empty file stays open.
    bool ouvrir(std::string nom);
    // Opens the named file as ouvrir does, to be read through a buffer of the reader's own that
    // knows the offset of each character and shows the next word before it is read
    // (tamponFichier): for the checker, which says where each field stands. The values read are
    // those that ouvrir gives.
    bool ouvrirAvecPositions(const std::string& nom);
    // The buffer the reader reads through: the file stream's own, or the positioned one.
    std::streambuf* rdbuf() const { return std::istream::rdbuf(); }
    // The positioned buffer once ouvrirAvecPositions has opened a file (an empty one too), else
    // nullptr.
    tamponFichier* positions() const { return lesPositions.get(); }
    void fermer();
    bool estValide() const { return valide; }

    // Inlined where the walk reads: nearly every field is read in place.
    fichier& operator>>(std::string& mot) { return lire(mot, " attendu serie de charactere"); }
    fichier& operator>>(std::int32_t& entier) { return lire(entier, " attendu entier"); }
    fichier& operator>>(float& nombre) { return lire(nombre, " attendu naturel"); }
    fichier& operator>>(char& caractere) { return lire(caractere, " attendu charactere"); }

private:
    template <typename T> fichier& lire(T& cible, const char* attendu) {
        if (!lecturesDirectes::enPlace::lire(*this, cible)) {
            extraire(cible, attendu);
        }
        return *this;
    }
    template <typename T> void extraire(T& cible, const char* attendu);
    // What an opening found, told on the console when the file is absent or empty; whether the
    // reader can read.
    bool constater(const std::string& nom, bool present, bool vide);

    std::ostream& console;
    bool valide = false;
    std::unique_ptr<tamponFichier> lesPositions;
};
