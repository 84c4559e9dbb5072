#pragma once

// Sales-file fixtures: each test writes the bytes it needs into a temporary file of its own and
// reads them back through a real reader, whose console messages are kept for inspection.

#include "facturation/article.h"
#include "facturation/facture.h"
#include "lecture/fichier.h"
#include "outils/fichierTemporaire.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>

// A reader opened on a temporary sales file; its console lines go to messages.
struct lectureVente {
    explicit lectureVente(const std::string& contenu) : fichierVente(contenu) {
        EXPECT_TRUE(lecteur.ouvrir(fichierVente.nom())) << messages.str();
    }

    fichierTemporaire fichierVente;
    std::ostringstream messages;
    fichier lecteur{messages};
};

inline article lireArticle(const std::string& ligne, std::int32_t categorie) {
    lectureVente vente(ligne);
    return article(vente.lecteur, categorie);
}

// A customer record followed by its article lines, read the way a report reads them.
inline facture lireFacture(const std::string& texte, std::string date = "06-03-12",
                           std::int32_t numero = 1) {
    lectureVente vente(texte);
    facture f(vente.lecteur, std::move(date), numero);
    for (std::int32_t ligne = 0; ligne < f.nbLignes; ++ligne) {
        f.ajouter(article(vente.lecteur, f.categorieClient()));
    }
    f.calculerTaxes();
    return f;
}

// An invoice's figures, set directly where a test needs amounts that no article line gives.
struct chiffresFacture {
    const char* statut = "client";
    std::int32_t nbArticles = 0;
    float sousTotal = 0;
    float epargne = 0;
    float tps = 0;
    float tvq = 0;
    float total = 0;
};

// A customer of that status without article lines, carrying those figures: an invoice as the
// day's summary and the period's sums see it.
inline facture factureChiffree(const chiffresFacture& c) {
    facture f = lireFacture(std::string("1 Jean Tremblay ") + c.statut + " 0\n");
    f.nbArticles = c.nbArticles;
    f.sousTotal = c.sousTotal;
    f.epargne = c.epargne;
    f.tps = c.tps;
    f.tvq = c.tvq;
    f.total = c.total;
    return f;
}
