#pragma once

#include "commun/calcul.h"
#include "disposition.h"
#include "facturation/article.h"
#include "facturation/facture.h"
#include "lecture/fichier.h"

#include <cstdint>
#include <string>

// What a walk does at each step: nothing, unless the steps of a report, of the period's sums or
// of the checker, derived from it, hide one of these with their own.
struct etapes {
    // After the header (date is empty when the header is short).
    void apresEnTete(const std::string&) {}
    // After a customer record read without failure, before its article lines.
    void apresClient(const facture&) {}
    // After each article line, read or not, once added to its invoice.
    void apresArticle(const facture&, const article&) {}
    // After the last article line of an invoice that the report prints, its taxes worked out.
    void apresFacture(const facture&) {}
    // Reads the field at indice of a record of kind s: the checker finds where it stands around
    // the reader's extraction.
    template <typename T> void lire(fichier& entree, T& champ, disposition::sorte, int) {
        entree >> champ;
    }
};

// The one walk through a sales file, so that the report, the period's sums and the checker stop
// at the same place: the header, then customer records, each followed by its announced article
// lines, until a read fails. Each record reads itself, its fields through the steps' lire; the
// walk adds the articles and works out the taxes; the steps say what else to do. Returns the
// number of invoices completed. Does not close the reader.
template <typename Etapes> std::int32_t parcourir(fichier& entree, Etapes& pas) {
    using disposition::sorte;
    // The first five header words are ignored; the sixth is the date the report shows.
    std::string date;
    for (int mot = 0; mot < disposition::motsEnTete; ++mot) {
        pas.lire(entree, date, sorte::enTete, mot);
    }
    pas.apresEnTete(date);

    std::int32_t numero = 0;
    std::int32_t factures = 0;
    // One invoice read again for every customer, each line read into the room its article list
    // kept: no allocation per record.
    facture client(date);
    while (entree.estValide()) {
        numero = sommeModulo(numero, 1);
        client.lireChamps(numero, [&](auto& champ, int indice) {
            pas.lire(entree, champ, sorte::client, indice);
        });
        client.erreur = !entree.estValide();
        if (client.erreur) {
            break;
        }
        pas.apresClient(client);
        const std::int32_t categorie = client.categorieClient();
        // Stop at the first failed line: a damaged count must not read on through zeros.
        for (std::int32_t n = 0; n < client.nbLignes && entree.estValide(); ++n) {
            article& unArticle = client.articles.prochain();
            unArticle.lireChamps(categorie, [&](auto& champ, int indice) {
                pas.lire(entree, champ, sorte::article, indice);
            });
            client.ajouter(unArticle);
            pas.apresArticle(client, unArticle);
        }
        client.calculerTaxes();
        pas.apresFacture(client);
        factures = sommeModulo(factures, 1);
    }
    return factures;
}
