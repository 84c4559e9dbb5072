#pragma once

#include "facturation/article.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class fichier;

// An invoice's articles in the order they were added. Cleared for the next customer, the list
// keeps the room of the articles it held, their descriptions' included, up to gardees of them:
// a walk that reuses one invoice for every customer copies each article into room it already
// has, and a customer with more articles than that gives the rest back when the next one starts.
class listeArticles {
public:
    static constexpr std::size_t gardees = 64;

    // Adds a copy of a, or a itself when it is the room that prochain gave.
    void push_back(const article& a) {
        if (nombre < lignes.size()) {
            if (&a != &lignes[nombre]) {
                lignes[nombre] = a;
            }
        } else {
            lignes.push_back(a);
        }
        ++nombre;
    }
    // The room of the next article, as a new article is (nothing read), for a reader to read
    // into and then add with push_back: nothing is copied. Valid until the next prochain.
    article& prochain() {
        if (nombre == lignes.size()) {
            lignes.emplace_back();
        } else {
            lignes[nombre].effacer();
        }
        return lignes[nombre];
    }
    void clear() {
        nombre = 0;
        if (lignes.size() > gardees) {
            lignes.resize(gardees);
            lignes.shrink_to_fit();
        }
    }

    std::size_t size() const { return nombre; }
    bool empty() const { return nombre == 0; }
    const article& operator[](std::size_t i) const { return lignes[i]; }
    const article& back() const { return lignes[nombre - 1]; }
    std::vector<article>::const_iterator begin() const { return lignes.begin(); }
    std::vector<article>::const_iterator end() const {
        return lignes.begin() + static_cast<std::ptrdiff_t>(nombre);
    }

private:
    std::vector<article> lignes;
    std::size_t nombre = 0;
};

// One customer's invoice: the customer record read from the sales file, its articles in the order
// they were added, and the amounts worked out from them.
class facture {
public:
    // An invoice of that date with no customer yet.
    explicit facture(std::string date);
    // Reads the customer record; erreur tells whether the reader failed on the way.
    facture(fichier& lecteur, std::string date, std::int32_t numero);

    // Reads the next customer record into this invoice as the constructor would, everything but
    // the date cleared first: a walk reuses one invoice for every customer of a day, and its
    // article list its room.
    void lire(fichier& lecteur, std::int32_t numero);
    // The same read, each field through lireChamp(field, its place in the record), so that a walk
    // can look at each one; erreur is the caller's. Defined with the file's layout (disposition.h).
    template <typename LireChamp> void lireChamps(std::int32_t numero, LireChamp&& lireChamp);
    // Everything but the date cleared for the customer numero, as lire does before it reads.
    void recommencer(std::int32_t numero);

    // categorieVip for the status "vip", categorieMembre for "membre", categorieNonMembre for any
    // other word (case counts). Inline: the walk and the day's summary ask it for every invoice.
    std::int32_t categorieClient() const {
        const std::string_view mot = statut;
        if (mot == "vip") {
            return categorieVip;
        }
        if (mot == "membre") {
            return categorieMembre;
        }
        return categorieNonMembre;
    }
    void ajouter(const article& a);
    // Called once, after the last article.
    void calculerTaxes();

    bool erreur = false;
    float sousTotal = 0;
    float tps = 0;
    float tvq = 0;
    float total = 0;
    float epargne = 0;
    std::int32_t noClient = 0;
    std::string prenom;
    std::string nom;
    std::string statut;
    std::int32_t nbLignes = 0;
    std::int32_t nbArticles = 0;
    std::int32_t numero = 0;
    std::string date;
    // First in, first out: appended at the back, printed from the front.
    listeArticles articles;
};
