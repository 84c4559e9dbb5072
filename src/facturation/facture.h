#pragma once

#include "facturation/article.h"

#include <cstdint>
#include <deque>
#include <string>

class fichier;

// One customer's invoice: the customer record read from the sales file, copies of its articles
// in the order they were added, and the amounts worked out from them.
class facture {
public:
    // An invoice of that date with no customer yet.
    explicit facture(std::string date);
    // Reads the customer record; erreur tells whether the reader failed on the way.
    facture(fichier& lecteur, std::string date, std::int32_t numero);

    // Reads the next customer record into this invoice as the constructor would, everything but
    // the date cleared first: a walk reuses one invoice for every customer of a day. Clearing the
    // article list keeps only its first block (libstdc++; the standard promises none), so only a
    // customer with more articles than a block holds allocates.
    void lire(fichier& lecteur, std::int32_t numero);
    // Everything but the date cleared for the customer numero, as lire does before it reads.
    void recommencer(std::int32_t numero);

    // categorieVip for the status "vip", categorieMembre for "membre", categorieNonMembre for any
    // other word (case counts).
    std::int32_t categorieClient() const;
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
    std::deque<article> articles;
};
