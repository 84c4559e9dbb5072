#pragma once

#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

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

    // Opens the named file; false, with a message on the console, when it is absent or empty.
    // An empty file stays open.
    bool ouvrir(std::string nom);
    void fermer();
    bool estValide() const { return valide; }

    fichier& operator>>(std::string& mot);
    fichier& operator>>(std::int32_t& entier);
    fichier& operator>>(float& nombre);
    fichier& operator>>(char& caractere);

    // Told of every extraction, before it starts and once it is done, with the kind of value
    // that was expected and whether it was read. The walk uses it to learn where each field
    // stands when its steps ask; a report has none.
    class temoin {
    public:
        enum class genre { mot, entier, nombre, caractere };
        virtual void avant(fichier& lecteur) = 0;
        virtual void apres(fichier& lecteur, genre attendu, bool lu) = 0;

    protected:
        ~temoin() = default;
    };
    // The witness must outlive its use; nullptr removes it.
    void observer(temoin* t) { leTemoin = t; }

private:
    template <typename T> fichier& extraire(T& cible, const char* attendu, temoin::genre genre);

    std::ostream& console;
    bool valide = false;
    temoin* leTemoin = nullptr;
};
