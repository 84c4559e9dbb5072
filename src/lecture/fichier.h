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

    // Told of every extraction, before it starts and once it is done, with the kind of value
    // that was expected and whether it was read. The sales file checker uses it to learn where
    // each token starts; a report has none.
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
    bool lectureDirecte() const;

    // Keeps classique up to date when a locale is set on the reader.
    static void suivreLocale(std::ios_base::event quoi, std::ios_base& flux, int);

    std::ostream& console;
    bool valide = false;
    // Whether the reader has the classic locale, whose whitespace and digits the direct reads
    // know.
    bool classique;
    temoin* leTemoin = nullptr;
};
