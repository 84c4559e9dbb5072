#pragma once

// Sales-file fixtures: each test writes the bytes it needs into a temporary file of its own and
// reads them back through a real reader, whose console messages are kept for inspection.

#include "facturation/article.h"
#include "facturation/facture.h"
#include "lecture/fichier.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>

// A file holding exactly the given bytes, removed at the end of its scope. Its name comes from the
// running test and the process, so tests run in parallel processes never share a file.
class venteTemporaire {
public:
    explicit venteTemporaire(const std::string& contenu) {
        static int compteur = 0;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string nomTest = std::string(test->test_suite_name()) + "_" + test->name();
        for (char& c : nomTest) {
            if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
                c = '_';
            }
        }
        chemin = std::filesystem::temp_directory_path() /
                 ("vente_" + std::to_string(getpid()) + "_" + nomTest + "_" +
                  std::to_string(++compteur) + ".txt");
        std::ofstream sortie(chemin, std::ios::binary);
        sortie << contenu;
    }
    ~venteTemporaire() {
        std::error_code ignoree;
        std::filesystem::remove(chemin, ignoree);
    }
    venteTemporaire(const venteTemporaire&) = delete;
    venteTemporaire& operator=(const venteTemporaire&) = delete;

    std::string nom() const { return chemin.string(); }

private:
    std::filesystem::path chemin;
};

// A reader opened on a temporary sales file; its console lines go to messages.
struct lectureVente {
    explicit lectureVente(const std::string& contenu) : fichierVente(contenu) {
        EXPECT_TRUE(lecteur.ouvrir(fichierVente.nom())) << messages.str();
    }

    venteTemporaire fichierVente;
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
