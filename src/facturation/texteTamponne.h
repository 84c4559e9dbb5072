#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>
#include <ios>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

// Text for one output stream, put together in a buffer and handed to the stream in whole blocks:
// written item by item, the stream's own formatting (a printf round trip for every amount) costs
// several times the system calls that write the invoices of a big day.
//
// Fields are padded with the stream's fill character. Numbers are written as the stream would
// write them: through std::to_chars when the stream is in its ordinary state (see estOrdinaire),
// which gives the same characters, and through a scratch stream with the same settings in any
// other state. Nothing reaches the stream before vider or finDeLigne, apart from a text longer
// than the buffer, which is written straight after what the buffer holds.
class texteTamponne {
public:
    // The state the program always leaves its streams in: classic locale, decimal, no sign, base
    // or case setting. Looked at once per invoice by the caller: reading a stream's locale costs
    // as much as formatting a line.
    static bool estOrdinaire(const std::ostream& os);

    // ordinaire: what estOrdinaire said of os.
    texteTamponne(std::ostream& os, bool ordinaire)
        : os(os), remplissage(os.fill()), ordinaire(ordinaire) {}
    texteTamponne(const texteTamponne&) = delete;
    texteTamponne& operator=(const texteTamponne&) = delete;

    texteTamponne& mot(std::string_view t) {
        if (t.size() > libre()) {
            vider();
            if (t.size() > capacite) {
                os.write(t.data(), static_cast<std::streamsize>(t.size()));
                return *this;
            }
        }
        std::memcpy(tampon + taille, t.data(), t.size());
        taille += t.size();
        return *this;
    }

    // n fill characters.
    texteTamponne& blancs(std::size_t n) {
        while (n > 0) {
            if (libre() == 0) {
                vider();
            }
            const std::size_t morceau = n < libre() ? n : libre();
            std::memset(tampon + taille, remplissage, morceau);
            taille += morceau;
            n -= morceau;
        }
        return *this;
    }

    // t in a field of the given width: after the fill when right justified, before it when left.
    texteTamponne& champ(std::string_view t, std::size_t largeur, bool aGauche) {
        const std::size_t manque = t.size() < largeur ? largeur - t.size() : 0;
        if (!aGauche) {
            blancs(manque);
        }
        mot(t);
        if (aGauche) {
            blancs(manque);
        }
        return *this;
    }

    // T stays the field's own type: in hexadecimal or octal a stream writes a negative int32
    // as its 32 bits.
    template <typename T>
    texteTamponne& entier(T valeur, std::size_t largeur = 0, bool aGauche = false) {
        if (!ordinaire) {
            return champ(commeLeFlux(valeur), largeur, aGauche);
        }
        char chiffres[24];
        const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, valeur).ptr;
        return champ(std::string_view(chiffres, static_cast<std::size_t>(fin - chiffres)), largeur,
                     aGauche);
    }

    // An amount: its value widened to double, fixed-point, two decimals, right justified.
    texteTamponne& montant(float valeur, std::size_t largeur);

    // Hands the text over to the stream.
    void vider() {
        os.write(tampon, static_cast<std::streamsize>(taille));
        taille = 0;
    }

    // An end of line with flush.
    void finDeLigne() {
        mot("\n");
        vider();
        os.flush();
    }

private:
    static constexpr std::size_t capacite = 1024;

    template <typename T> std::string commeLeFlux(T valeur) const {
        std::ostringstream brouillon;
        brouillon.copyfmt(os);
        brouillon.tie(nullptr);
        brouillon.width(0);
        brouillon << valeur;
        return std::move(brouillon).str();
    }

    std::size_t libre() const { return capacite - taille; }

    std::ostream& os;
    const char remplissage;
    const bool ordinaire;
    char tampon[capacite];
    std::size_t taille = 0;
};
