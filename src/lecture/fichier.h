#pragma once

#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

// The sales file reader: an input file stream whose typed extractions leave a zero value and
// print a French error line on the console when they fail. Once an extraction has failed the
// reader stays not valid (and every later extraction fails too) until it is opened again.
//
// The console stream must outlive the reader.
class fichier : public std::ifstream {
public:
    explicit fichier(std::ostream& console = std::cout);

    // Opens the named file; false, with a message on the console, when it is absent or empty.
    // An empty file stays open.
    bool ouvrir(std::string nom);
    void fermer();
    bool estValide() const { return valide; }

    fichier& operator>>(std::string& mot);
    fichier& operator>>(std::int32_t& entier);
    fichier& operator>>(float& nombre);
    fichier& operator>>(char& caractere);

private:
    template <typename T> fichier& extraire(T& cible, const char* attendu);
    bool lectureDirecte() const;

    // Keeps classique up to date when a locale is set on the reader.
    static void suivreLocale(std::ios_base::event quoi, std::ios_base& flux, int);

    std::ostream& console;
    bool valide = false;
    // Whether the reader has the classic locale, whose whitespace and digits the direct reads
    // know.
    bool classique;
};
