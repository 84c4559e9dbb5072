// The sales file checker on a small well-formed day, each mistake alone in a copy of it: the
// exact diagnostics, written by hand from the day's columns, and the invoices counted.

#include "verification.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Columns: line 1 has the date at 27; line 2: 1021 at 1, Jean 6, Tremblay 11, vip 20, 2 at 24;
// lines 3 and 4: number 3, description 8, quantity 17, price 19, mark 25; line 5: Marie 6,
// Gagnon 12, membre 19, 1 at 26; line 6: bougie 8, 4 at 15, 3.25 at 17, s at 22; line 7:
// regulier 14; line 8: parapluie 8, 1 at 18, 14.99 at 20, n at 26.
const std::string jour = "Ventes du magasin pour le 06-03-12\n"
                         "1021 Jean Tremblay vip 2\n"
                         "  4410 chandail 2 24.99 s\n"
                         "  4532 pantalon 1 39.95 n\n"
                         "1045 Marie Gagnon membre 1\n"
                         "  7015 bougie 4 3.25 s\n"
                         "1102 Luc Roy regulier 1\n"
                         "  3301 parapluie 1 14.99 n\n";

std::string remplacer(std::string texte, const std::string& avant, const std::string& apres) {
    const auto ou = texte.find(avant);
    EXPECT_NE(ou, std::string::npos) << avant;
    if (ou != std::string::npos) {
        texte.replace(ou, avant.size(), apres);
    }
    return texte;
}

std::string crlf(const std::string& texte) {
    std::string sortie;
    for (const char c : texte) {
        if (c == '\n') {
            sortie += '\r';
        }
        sortie += c;
    }
    return sortie;
}

struct Resultat {
    std::string diagnostics;
    std::int32_t factures;
    std::uint64_t erreurs;
    std::uint64_t avertissements;
};

class Verification : public ::testing::Test {
protected:
    Verification()
        : dossier(fs::temp_directory_path() /
                  ("facturation-verification-" + std::to_string(getpid()))) {
        fs::create_directories(dossier);
    }
    ~Verification() override {
        std::error_code ignoree;
        fs::remove_all(dossier, ignoree);
    }

    // Checks a file of these bytes named nom; the diagnostics name it without its folder.
    Resultat verifier(const std::string* contenu, const std::string& nom = "vente06-03-12.txt") {
        const fs::path chemin = dossier / nom;
        if (contenu != nullptr) {
            std::ofstream(chemin, std::ios::binary) << *contenu;
        }
        std::ostringstream sortie;
        verification v(chemin.string(), sortie);
        v.verifier();
        std::string texte = sortie.str();
        const std::string prefixe = (dossier / "").string();
        for (auto ou = texte.find(prefixe); ou != std::string::npos; ou = texte.find(prefixe)) {
            texte.erase(ou, prefixe.size());
        }
        return {texte, v.factures, v.erreurs, v.avertissements};
    }

    fs::path dossier;
};

struct Erreur {
    const char* nom;
    std::string vente;
    std::string diagnostics;
    std::int32_t factures;
    std::uint64_t erreurs;
    std::uint64_t avertissements;
};

const std::string fin = "; la facture 1 s'arrete la (ligne d'article ";
const std::string suivants = ") et les clients suivants ne seront pas factures\n";

// Past the first chunks of the file: 5000 customers without articles after the day, then one
// whose status is in capitals, on line 8 + 5000 + 1, its status at column 14.
std::string jourLong() {
    std::string texte = jour;
    for (int i = 0; i < 5000; ++i) {
        texte += "1102 Luc Roy regulier 0\n";
    }
    return texte + "1103 Ann Roy VIP 0\n";
}

const Erreur erreurs[] = {
    {"bien_forme", jour, "", 3, 0, 0},
    {"statut_en_majuscules", remplacer(jour, "vip", "VIP"),
     "vente06-03-12.txt:2:20: attention: statut \"VIP\": seul \"vip\", en minuscules, donne le "
     "rabais; ce client sera facture comme non-membre, sans rabais\n",
     3, 0, 1},
    {"statut_avec_majuscule", remplacer(jour, "membre", "Membre"),
     "vente06-03-12.txt:5:19: attention: statut \"Membre\": seul \"membre\", en minuscules, "
     "donne le rabais; ce client sera facture comme non-membre, sans rabais\n",
     3, 0, 1},
    {"statut_a_une_lettre_pres", remplacer(jour, "membre", "membres"),
     "vente06-03-12.txt:5:19: attention: statut \"membres\": seul \"membre\", tel quel, donne "
     "le rabais; ce client sera facture comme non-membre, sans rabais\n",
     3, 0, 1},
    {"autre_statut_accepte", remplacer(jour, "regulier", "occasionnel"), "", 3, 0, 0},
    {"marque_majuscule", remplacer(jour, "24.99 s", "24.99 S"),
     "vente06-03-12.txt:3:25: attention: marque de selection \"S\": seul \"s\", en minuscule, "
     "met l'article en selection; il sera facture sans le rabais de selection\n",
     3, 0, 1},
    {"marque_inconnue", remplacer(jour, "39.95 n", "39.95 o"),
     "vente06-03-12.txt:4:25: attention: marque de selection \"o\": ni s ni n; l'article sera "
     "facture sans le rabais de selection\n",
     3, 0, 1},
    {"prix_avec_virgule", remplacer(jour, "39.95 n", "17,50 n"),
     "vente06-03-12.txt:4:19: attention: prix \"17,50\" ecrit avec une virgule: le rapport lit 17 "
     "et prend la virgule pour la marque de selection; ecrire \"17.50\"\n"
     "vente06-03-12.txt:4:22: attention: la fiche du client commence au milieu d'une ligne, a "
     "\"50\": un champ en trop ou mal ecrit avant lui decale la lecture\n"
     "vente06-03-12.txt:5:12: erreur: \"Gagnon\" au lieu du nombre de lignes d'articles du client "
     "(un nombre entier); ce client et les suivants ne seront pas factures\n",
     1, 1, 2},
    {"une_ligne_annoncee_de_trop", remplacer(jour, "vip 2", "vip 3"),
     "vente06-03-12.txt:5:12: erreur: \"Gagnon\" au lieu de la quantite (un nombre entier)" + fin +
         "3 sur 3 du client 1021" + suivants,
     1, 1, 0},
    {"ligne_d_article_manquante", remplacer(jour, "  4532 pantalon 1 39.95 n\n", ""),
     "vente06-03-12.txt:4:12: erreur: \"Gagnon\" au lieu de la quantite (un nombre entier)" + fin +
         "2 sur 2 du client 1021" + suivants,
     1, 1, 0},
    {"description_en_deux_mots", remplacer(jour, "chandail", "chandail rouge"),
     "vente06-03-12.txt:3:17: erreur: \"rouge\" au lieu de la quantite (un nombre entier)" + fin +
         "1 sur 2 du client 1021" + suivants,
     1, 1, 0},
    {"marque_manquante", remplacer(jour, "24.99 s", "24.99"),
     "vente06-03-12.txt:4:3: attention: la ligne d'article deborde sur la ligne suivante, a "
     "\"4532\": un champ manque avant lui, ou la ligne est coupee\n"
     "vente06-03-12.txt:4:3: attention: marque de selection \"4\": ni s ni n; l'article sera "
     "facture sans le rabais de selection\n",
     3, 0, 2},
    {"statut_manquant", remplacer(jour, "Luc Roy regulier 1", "Luc Roy 1"),
     "vente06-03-12.txt:8:3: attention: la fiche du client deborde sur la ligne suivante, a "
     "\"3301\": un champ manque avant lui, ou la ligne est coupee\n"
     "vente06-03-12.txt:8:8: erreur: \"parapluie\" au lieu du numero de l'article (un nombre "
     "entier); la facture 3 s'arrete la (ligne d'article 1 sur 3301 du client 1102" +
         suivants,
     3, 1, 1},
    {"quantite_nulle", remplacer(jour, "bougie 4", "bougie 0"),
     "vente06-03-12.txt:6:15: attention: quantite \"0\": zero ou moins\n", 3, 0, 1},
    {"quantite_negative", remplacer(jour, "bougie 4", "bougie -4"),
     "vente06-03-12.txt:6:15: attention: quantite \"-4\": zero ou moins\n", 3, 0, 1},
    {"prix_negatif", remplacer(jour, "14.99", "-14.99"),
     "vente06-03-12.txt:8:20: attention: prix \"-14.99\": negatif\n", 3, 0, 1},
    {"trois_decimales", remplacer(jour, "3.25", "3.255"),
     "vente06-03-12.txt:6:17: attention: prix \"3.255\": plus de deux decimales\n", 3, 0, 1},
    {"zeros_apres_les_cents", remplacer(jour, "3.25", "3.2500"), "", 3, 0, 0},
    {"date_de_l_en_tete", remplacer(jour, "le 06-03-12", "le 06-03-13"),
     "vente06-03-12.txt:1:27: attention: date \"06-03-13\" de l'en-tete differente de celle du "
     "nom du fichier (06-03-12): les factures porteront \"06-03-13\"\n",
     3, 0, 1},
    {"en_tete_courte", "Ventes du 06-03-12\n",
     "vente06-03-12.txt:2:1: erreur: fin du fichier au lieu du quatrieme mot de l'en-tete (un "
     "mot); aucun client ne sera facture\n",
     0, 1, 0},
    {"derniere_ligne_coupee", remplacer(jour, "14.99 n\n", "14.99\n"),
     "vente06-03-12.txt:9:1: erreur: fin du fichier au lieu de la marque de selection (une "
     "marque, s ou n); la facture 3 s'arrete la (ligne d'article 1 sur 1 du client 1102" +
         suivants,
     3, 1, 0},
    {"sans_fin_de_ligne", jour.substr(0, jour.size() - 1), "", 3, 0, 0},
    // Line ends of two bytes: columns count the bytes of the line, and the carriage return
    // before a line end is never part of a quoted word.
    {"crlf", crlf(remplacer(remplacer(jour, "vip", "VIP"), "membre 1", "membre x")),
     "vente06-03-12.txt:2:20: attention: statut \"VIP\": seul \"vip\", en minuscules, donne le "
     "rabais; ce client sera facture comme non-membre, sans rabais\n"
     "vente06-03-12.txt:5:26: erreur: \"x\" au lieu du nombre de lignes d'articles du client (un "
     "nombre entier); ce client et les suivants ne seront pas factures\n",
     1, 1, 1},
    // Latin-1 bytes are quoted as they are, and count one column each.
    {"latin1", remplacer(jour, "chandail", "ch\xe2le bleu\xe9"),
     "vente06-03-12.txt:3:14: erreur: \"bleu\xe9\" au lieu de la quantite (un nombre entier)" +
         fin + "1 sur 2 du client 1021" + suivants,
     1, 1, 0},
    {"loin_dans_le_fichier", jourLong(),
     "vente06-03-12.txt:5009:14: attention: statut \"VIP\": seul \"vip\", en minuscules, donne "
     "le rabais; ce client sera facture comme non-membre, sans rabais\n",
     5004, 0, 1},
    // A word of a million characters is quoted by its start.
    {"mot_immense", remplacer(jour, "bougie 4", "bougie " + std::string(1000000, 'q')),
     "vente06-03-12.txt:6:15: erreur: \"" + std::string(60, 'q') +
         "...\" au lieu de la quantite (un nombre entier); la facture 2 s'arrete la (ligne "
         "d'article 1 sur 1 du client 1045" +
         suivants,
     2, 1, 0},
};

class Erreurs : public Verification, public ::testing::WithParamInterface<Erreur> {};

TEST_P(Erreurs, DiagnosticsExacts) {
    const Erreur& e = GetParam();
    const Resultat r = verifier(&e.vente);
    EXPECT_EQ(r.diagnostics, e.diagnostics);
    EXPECT_EQ(r.factures, e.factures);
    EXPECT_EQ(r.erreurs, e.erreurs);
    EXPECT_EQ(r.avertissements, e.avertissements);
}

INSTANTIATE_TEST_SUITE_P(Verification, Erreurs, ::testing::ValuesIn(erreurs),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Verification, FichierAbsent) {
    const Resultat r = verifier(nullptr, "vente01-01-01.txt");
    EXPECT_EQ(r.diagnostics,
              "vente01-01-01.txt: erreur: fichier absent ou illisible; aucune facture\n");
    EXPECT_EQ(r.factures, 0);
    EXPECT_EQ(r.erreurs, 1u);
}

TEST_F(Verification, FichierVide) {
    const std::string vide;
    const Resultat r = verifier(&vide);
    EXPECT_EQ(r.diagnostics, "vente06-03-12.txt:1:1: erreur: fichier vide; aucune facture\n");
    EXPECT_EQ(r.factures, 0);
    EXPECT_EQ(r.erreurs, 1u);
}

// A name without the form "vente" + date + ".txt" has no date to compare the header's with.
TEST_F(Verification, NomSansDate) {
    const Resultat r = verifier(&jour, "mardi.txt");
    EXPECT_EQ(r.diagnostics, "");
    EXPECT_EQ(r.factures, 3);
}

// Every record of a day written on one line breaks the layout once, not once per record; a
// well-laid record after a break makes the next break worth telling again. Line 2 is the
// customer record (24 characters), the space that replaced its line end, and the article at 28.
TEST_F(Verification, MiseEnPageRompueUneFois) {
    std::string uneLigne = jour.substr(0, jour.find('\n') + 1);
    std::string reste = jour.substr(uneLigne.size());
    for (char& c : reste) {
        c = c == '\n' ? ' ' : c;
    }
    uneLigne += reste + "\n1200 Ann Roy membre 1\n  7015 bougie 4 3.25\ns\n";
    const Resultat r = verifier(&uneLigne);
    EXPECT_EQ(r.diagnostics,
              "vente06-03-12.txt:2:28: attention: la ligne d'article commence au milieu d'une "
              "ligne, a \"4410\": un champ en trop ou mal ecrit avant lui decale la lecture\n"
              "vente06-03-12.txt:5:1: attention: la ligne d'article deborde sur la ligne "
              "suivante, a \"s\": un champ manque avant lui, ou la ligne est coupee\n");
    EXPECT_EQ(r.factures, 4);
}

} // namespace
