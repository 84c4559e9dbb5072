// The sales file checker on a small well-formed day, each mistake alone in a copy of it: the
// exact diagnostics, written by hand from the day's columns, and the invoices counted.

#include "outils/fichierTemporaire.h"
#include "rapport.h"
#include "verification/verification.h"
#include "verification/verificationDuRapport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
    // Checks a file of these bytes named nom; the diagnostics name it without its folder.
    Resultat verifier(const std::string* contenu, const std::string& nom = "vente06-03-12.txt") {
        const fs::path chemin = dossier / nom;
        if (contenu != nullptr) {
            std::ofstream(chemin, std::ios::binary) << *contenu;
        }
        std::ostringstream sortie;
        verification v(chemin.string(), sortie);
        v.verifier();
        return resultat(v, sortie.str());
    }

    // What the checker told, the folder taken out of the file names.
    Resultat resultat(const verification& v, std::string texte) const {
        const std::string prefixe = (dossier / "").string();
        for (auto ou = texte.find(prefixe); ou != std::string::npos; ou = texte.find(prefixe)) {
            texte.erase(ou, prefixe.size());
        }
        return {texte, v.factures, v.erreurs, v.avertissements};
    }

    const dossierTemporaire leDossier;
    const fs::path& dossier = leDossier.nom();
};

struct Erreur {
    const char* nom;
    std::string vente;
    std::string diagnostics;
    std::int32_t factures;
    std::uint64_t erreurs;
    std::uint64_t avertissements;
};

// What the checker told against what the case expects.
void attendre(const Resultat& r, const Erreur& e) {
    EXPECT_EQ(r.diagnostics, e.diagnostics);
    EXPECT_EQ(r.factures, e.factures);
    EXPECT_EQ(r.erreurs, e.erreurs);
    EXPECT_EQ(r.avertissements, e.avertissements);
}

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

// n letters e acute in UTF-8, two bytes each.
std::string eAigus(int n) {
    std::string texte;
    for (int i = 0; i < n; ++i) {
        texte += "\xc3\xa9";
    }
    return texte;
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
    // The comma ends the price and becomes the mark; the next customer record is read from "50".
    {"prix_avec_virgule", remplacer(jour, "39.95 n", "17,50 n"),
     "vente06-03-12.txt:4:19: erreur: prix \"17,50\" ecrit avec une virgule: le rapport lit 17 "
     "et prend la virgule pour la marque de selection; ecrire \"17.50\"; la lecture s'arrete "
     "ligne 5 et les clients suivants ne seront pas factures\n",
     1, 1, 0},
    // A count that does not match the article lines that follow is told at the count, with the
    // two numbers and the line that does not fit.
    {"une_ligne_annoncee_de_trop", remplacer(jour, "vip 2", "vip 3"),
     "vente06-03-12.txt:2:24: erreur: le client 1021 annonce 3 lignes d'articles et 2 suivent, "
     "puis ligne 5 la fiche d'un client; corriger ce nombre ou ajouter la ligne d'article qui "
     "manque; la facture 1 s'arrete la et les clients suivants ne seront pas factures\n",
     1, 1, 0},
    {"ligne_d_article_manquante", remplacer(jour, "  4532 pantalon 1 39.95 n\n", ""),
     "vente06-03-12.txt:2:24: erreur: le client 1021 annonce 2 lignes d'articles et 1 suit, "
     "puis ligne 4 la fiche d'un client; corriger ce nombre ou ajouter la ligne d'article qui "
     "manque; la facture 1 s'arrete la et les clients suivants ne seront pas factures\n",
     1, 1, 0},
    {"une_ligne_annoncee_de_moins", remplacer(jour, "vip 2", "vip 1"),
     "vente06-03-12.txt:2:24: erreur: le client 1021 annonce 1 ligne d'article et 2 suivent: "
     "ligne 4, une ligne d'article la ou la fiche d'un client etait attendue; corriger ce "
     "nombre ou ajouter la fiche du client qui manque; les clients a partir de la ligne 4 ne "
     "seront pas factures\n",
     1, 1, 0},
    {"fiche_de_client_manquante", remplacer(jour, "1045 Marie Gagnon membre 1\n", ""),
     "vente06-03-12.txt:2:24: erreur: le client 1021 annonce 2 lignes d'articles et 3 suivent: "
     "ligne 5, une ligne d'article la ou la fiche d'un client etait attendue; corriger ce "
     "nombre ou ajouter la fiche du client qui manque; les clients a partir de la ligne 5 ne "
     "seront pas factures\n",
     1, 1, 0},
    {"fin_au_lieu_d_une_ligne_annoncee", remplacer(jour, "regulier 1", "regulier 2"),
     "vente06-03-12.txt:7:23: erreur: le client 1102 annonce 2 lignes d'articles et 1 suit, "
     "puis le fichier finit; corriger ce nombre ou ajouter la ligne d'article qui manque; la "
     "facture 3 s'arrete la et les clients suivants ne seront pas factures\n",
     3, 1, 0},
    // A word that the reader reads only the start of is quoted whole, at its first byte.
    {"lettre_o_pour_un_zero", remplacer(jour, "4410", "44O0"),
     "vente06-03-12.txt:3:3: erreur: numero de l'article \"44O0\": une lettre O au lieu d'un "
     "zero; ecrire \"4400\"; la facture 1 s'arrete la (ligne d'article 1 sur 2 du client "
     "1021) et les clients suivants ne seront pas factures\n",
     1, 1, 0},
    {"quantite_decimale", remplacer(jour, "bougie 4", "bougie 2.5"),
     "vente06-03-12.txt:6:15: erreur: quantite \"2.5\": un nombre entier s'ecrit sans "
     "decimales; la lecture s'arrete ligne 6 et les clients suivants ne seront pas factures\n",
     2, 1, 0},
    {"prix_et_signe_de_monnaie", remplacer(jour, "24.99 s", "24.99$ s"),
     "vente06-03-12.txt:3:19: erreur: prix \"24.99$\": un prix s'ecrit en chiffres avec un "
     "point, sans signe ni espace; ecrire \"24.99\"; la facture 1 s'arrete la (ligne d'article "
     "2 sur 2 du client 1021) et les clients suivants ne seront pas factures\n",
     1, 1, 0},
    // A price cut by a space is told at the price, where the clerk must type.
    {"espace_dans_le_prix", remplacer(jour, "24.99 s", "24 .99 s"),
     "vente06-03-12.txt:3:19: erreur: prix \"24\" puis \".99\" au lieu de la marque de "
     "selection, une seule lettre, s ou n (une espace coupe-t-elle le prix?); ligne 4, la "
     "facture 1 s'arrete la (ligne d'article 2 sur 2 du client 1021) et les clients suivants ne "
     "seront pas factures\n",
     1, 1, 0},
    {"espace_apres_le_point_du_prix", remplacer(jour, "39.95 n", "17. 50 n"),
     "vente06-03-12.txt:4:19: erreur: prix \"17.\" puis \"50\" au lieu de la marque de "
     "selection, une seule lettre, s ou n (une espace coupe-t-elle le prix?); la lecture "
     "s'arrete ligne 5 et les clients suivants ne seront pas factures\n",
     1, 1, 0},
    // Line 5: 1045 at 1, Marie 6, Claire 12, Roy 19, membre 23.
    {"nom_en_trois_mots", remplacer(jour, "Marie Gagnon", "Marie Claire Roy"),
     "vente06-03-12.txt:5:23: erreur: \"membre\" au lieu du nombre de lignes d'articles du "
     "client: le prenom et le nom tiennent en trois mots, \"Marie Claire Roy\"; un prenom ou un "
     "nom de deux mots s'ecrit en un seul, avec un trait d'union: \"Marie-Claire Roy\" ou "
     "\"Marie Claire-Roy\"; ce client et les suivants ne seront pas factures\n",
     1, 1, 0},
    {"mot_a_la_place_de_la_marque", remplacer(jour, "39.95 n", "39.95 non"),
     "vente06-03-12.txt:4:25: erreur: marque de selection \"non\": une seule lettre, s ou n; la "
     "lecture s'arrete ligne 4 et les clients suivants ne seront pas factures\n",
     1, 1, 0},
    {"nombre_trop_grand", remplacer(jour, "bougie 4", "bougie 12345678901"),
     "vente06-03-12.txt:6:15: erreur: quantite \"12345678901\": trop grand (le plus grand est "
     "2147483647); la facture 2 s'arrete la (ligne d'article 1 sur 1 du client 1045) et les "
     "clients suivants ne seront pas factures\n",
     2, 1, 0},
    // A sign in front is part of the integer, "+" as well as "-".
    {"nombre_trop_grand_avec_signe", remplacer(jour, "bougie 4", "bougie +2147483648"),
     "vente06-03-12.txt:6:15: erreur: quantite \"+2147483648\": trop grand (le plus grand est "
     "2147483647); la facture 2 s'arrete la (ligne d'article 1 sur 1 du client 1045) et les "
     "clients suivants ne seront pas factures\n",
     2, 1, 0},
    {"nombre_trop_petit", remplacer(jour, "1045 Marie", "-99999999999 Marie"),
     "vente06-03-12.txt:5:1: erreur: numero du client \"-99999999999\": trop petit (le plus "
     "petit est -2147483648); ce client et les suivants ne seront pas factures\n",
     1, 1, 0},
    {"en_tete_manquante", jour.substr(jour.find('\n') + 1),
     "vente06-03-12.txt:1:1: erreur: la ligne d'en-tete manque: la premiere ligne est la fiche "
     "d'un client; le rapport la prend pour l'en-tete et ne facture aucun client; ecrire "
     "d'abord la ligne d'en-tete, six mots dont le dernier est la date\n",
     0, 1, 0},
    // Words are quoted with their control bytes escaped, and cut between UTF-8 characters.
    {"octet_de_controle", remplacer(jour, "chandail", "chandail \x1b[31mrouge"),
     "vente06-03-12.txt:3:17: erreur: \"\\x1B[31mrouge\" au lieu de la quantite (un nombre "
     "entier); la facture 1 s'arrete la (ligne d'article 1 sur 2 du client 1021) et les clients "
     "suivants ne seront pas factures\n",
     1, 1, 0},
    {"mot_utf8_coupe_entre_caracteres", remplacer(jour, "bougie 4", "bougie a" + eAigus(40)),
     "vente06-03-12.txt:6:15: erreur: \"a" + eAigus(29) +
         "...\" au lieu de la quantite (un nombre entier); la facture 2 s'arrete la (ligne "
         "d'article 1 sur 1 du client 1045) et les clients suivants ne seront pas factures\n",
     2, 1, 0},
    {"nombre_de_lignes_negatif",
     remplacer(jour, "regulier 1\n  3301 parapluie 1 14.99 n\n", "regulier -1\n"),
     "vente06-03-12.txt:7:23: attention: nombre de lignes d'articles \"-1\" negatif: ce client "
     "sera facture sans article\n",
     3, 0, 1},
    {"description_longue", remplacer(jour, "chandail", "chandail-laine-merinos"),
     "vente06-03-12.txt:3:8: attention: description \"chandail-laine-merinos\" de 22 "
     "caracteres: sur la facture elle touche la quantite; 13 caracteres au plus\n",
     3, 0, 1},
    {"description_de_14_caracteres", remplacer(jour, "chandail", "chandail-laine"),
     "vente06-03-12.txt:3:8: attention: description \"chandail-laine\" de 14 caracteres: sur la "
     "facture elle touche la quantite; 13 caracteres au plus\n",
     3, 0, 1},
    // Past 64 bytes the word is not read whole: its length is not known, and its quote is cut.
    {"description_de_plus_de_64_octets", remplacer(jour, "chandail", std::string(70, 'd')),
     "vente06-03-12.txt:3:8: attention: description \"" + std::string(60, 'd') +
         "...\" de plus de 64 caracteres: sur la facture elle touche la quantite; 13 caracteres "
         "au plus\n",
     3, 0, 1},
    // Four warnings on one line, noted field by field in another order than the line's: told in
    // the line's order, each whole.
    {"quatre_avertissements_sur_une_ligne",
     remplacer(jour, "3301 parapluie 1 14.99 n", "3301 parapluie-rouge-long 0 14.999 S"),
     "vente06-03-12.txt:8:8: attention: description \"parapluie-rouge-long\" de 20 caracteres: "
     "sur la facture elle touche la quantite; 13 caracteres au plus\n"
     "vente06-03-12.txt:8:29: attention: quantite \"0\": zero ou moins; l'article sera facture "
     "pour un montant nul; ecrire le nombre d'articles vendus, 1 ou plus\n"
     "vente06-03-12.txt:8:31: attention: prix \"14.999\": plus de deux decimales; le rapport "
     "calcule avec ce prix mais n'imprime que les cents, et ses montants ne tombent pas juste; "
     "ecrire le prix au cent pres, \"15.00\"\n"
     "vente06-03-12.txt:8:38: attention: marque de selection \"S\": seul \"s\", en minuscule, "
     "met l'article en selection; il sera facture sans le rabais de selection\n",
     3, 0, 4},
    // 13 characters in 14 bytes: one UTF-8 letter is one character.
    {"description_utf8_de_13_caracteres",
     remplacer(jour, "chandail",
               "\xc3\xa9"
               "charpe-laine"),
     "", 3, 0, 0},
    // Harmless: silent.
    {"tabulations",
     remplacer(remplacer(jour, "4410 chandail", "4410\tchandail"), "vip 2", "vip\t2"), "", 3, 0, 0},
    {"crlf_seulement", crlf(jour), "", 3, 0, 0},
    {"lignes_vides_a_la_fin", jour + "\n\n  \n", "", 3, 0, 0},
    {"bom_utf8", "\xef\xbb\xbf" + jour, "", 3, 0, 0},
    {"accents_latin1", remplacer(jour, "Gagnon", "Gagn\xe9"), "", 3, 0, 0},
    {"accents_utf8", remplacer(jour, "Gagnon", "Gagn\xc3\xa9"), "", 3, 0, 0},
    // The status one letter away from a member's: changed, missing, added.
    {"statut_une_lettre_changee", remplacer(jour, "membre", "menbre"),
     "vente06-03-12.txt:5:19: attention: statut \"menbre\": seul \"membre\", tel quel, donne "
     "le rabais; ce client sera facture comme non-membre, sans rabais\n",
     3, 0, 1},
    {"statut_une_lettre_manquante", remplacer(jour, "vip 2", "vp 2"),
     "vente06-03-12.txt:2:20: attention: statut \"vp\": seul \"vip\", tel quel, donne le "
     "rabais; ce client sera facture comme non-membre, sans rabais\n",
     3, 0, 1},
    {"description_en_deux_mots", remplacer(jour, "chandail", "chandail rouge"),
     "vente06-03-12.txt:3:17: erreur: \"rouge\" au lieu de la quantite (un nombre entier)" + fin +
         "1 sur 2 du client 1021" + suivants,
     1, 1, 0},
    {"marque_manquante", remplacer(jour, "24.99 s", "24.99"),
     "vente06-03-12.txt:3:24: attention: la ligne d'article deborde sur la ligne suivante, a "
     "\"4532\": un champ manque avant lui, ou la ligne est coupee\n"
     "vente06-03-12.txt:4:3: attention: marque de selection \"4\": ni s ni n; l'article sera "
     "facture sans le rabais de selection\n",
     3, 0, 2},
    {"statut_manquant", remplacer(jour, "Luc Roy regulier 1", "Luc Roy 1"),
     "vente06-03-12.txt:7:15: attention: la fiche du client deborde sur la ligne suivante, a "
     "\"3301\": un champ manque avant lui, ou la ligne est coupee\n"
     "vente06-03-12.txt:8:8: erreur: \"parapluie\" au lieu du numero de l'article (un nombre "
     "entier); la facture 3 s'arrete la (ligne d'article 1 sur 3301 du client 1102" +
         suivants,
     3, 1, 1},
    {"quantite_nulle", remplacer(jour, "bougie 4", "bougie 0"),
     "vente06-03-12.txt:6:15: attention: quantite \"0\": zero ou moins; l'article sera "
     "facture pour un montant nul; ecrire le nombre d'articles vendus, 1 ou plus\n",
     3, 0, 1},
    {"quantite_negative", remplacer(jour, "bougie 4", "bougie -4"),
     "vente06-03-12.txt:6:15: attention: quantite \"-4\": zero ou moins; l'article sera "
     "facture pour un montant negatif, retranche de la facture; ecrire le nombre d'articles "
     "vendus, 1 ou plus\n",
     3, 0, 1},
    {"prix_negatif", remplacer(jour, "14.99", "-14.99"),
     "vente06-03-12.txt:8:20: attention: prix \"-14.99\": negatif\n", 3, 0, 1},
    {"trois_decimales", remplacer(jour, "3.25", "3.255"),
     "vente06-03-12.txt:6:17: attention: prix \"3.255\": plus de deux decimales; le rapport "
     "calcule avec ce prix mais n'imprime que les cents, et ses montants ne tombent pas juste; "
     "ecrire le prix au cent pres, \"3.26\"\n",
     3, 0, 1},
    // Halfway between two cents: the clerk is told to round up, as by hand.
    {"trois_decimales_a_mi_chemin", remplacer(jour, "3.25", "0.125"),
     "vente06-03-12.txt:6:17: attention: prix \"0.125\": plus de deux decimales; le rapport "
     "calcule avec ce prix mais n'imprime que les cents, et ses montants ne tombent pas juste; "
     "ecrire le prix au cent pres, \"0.13\"\n",
     3, 0, 1},
    {"zeros_apres_les_cents", remplacer(jour, "3.25", "3.2500"), "", 3, 0, 0},
    {"date_de_l_en_tete", remplacer(jour, "le 06-03-12", "le 06-03-13"),
     "vente06-03-12.txt:1:27: attention: date \"06-03-13\" de l'en-tete differente de celle du "
     "nom du fichier (06-03-12): les factures porteront \"06-03-13\"\n",
     3, 0, 1},
    // The file ends inside a record: told at the end of the last line, where the field is
    // missing.
    {"en_tete_courte", "Ventes du 06-03-12\n",
     "vente06-03-12.txt:1:19: erreur: fin du fichier au lieu du quatrieme mot de l'en-tete (un "
     "mot); aucun client ne sera facture\n",
     0, 1, 0},
    {"derniere_ligne_coupee", remplacer(jour, "14.99 n\n", "14.99\n"),
     "vente06-03-12.txt:8:25: erreur: fin du fichier au lieu de la marque de selection (une "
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
    attendre(r, e);
}

// The same diagnostics when the checker reads the file in a report's walk, and the report the
// same text, invoices and reader's lines as without the checker.
TEST_P(Erreurs, AuCoursDuRapportLesMemes) {
    const Erreur& e = GetParam();
    const std::string chemin = (dossier / "vente06-03-12.txt").string();
    std::ofstream(chemin, std::ios::binary) << e.vente;
    struct Sorties {
        std::ostringstream console, factures, messages;
    };
    Sorties seul;
    const auto dateSeul = traiterRapport(chemin, seul.console, seul.factures, seul.messages);
    Sorties ensemble;
    std::ostringstream diagnostics;
    verification v(chemin, diagnostics);
    verificationDuRapport lecture(v);
    const auto date = traiterRapport(chemin, ensemble.console, ensemble.factures, ensemble.messages,
                                     {}, &lecture);
    const Resultat r = resultat(v, diagnostics.str());
    attendre(r, e);
    EXPECT_EQ(date, dateSeul);
    EXPECT_EQ(ensemble.console.str(), seul.console.str());
    EXPECT_EQ(ensemble.factures.str(), seul.factures.str());
    EXPECT_EQ(ensemble.messages.str(), seul.messages.str());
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

// Saved as UTF-16, with its byte order mark or without: one error, nothing else.
TEST_F(Verification, Utf16) {
    for (const bool marque : {true, false}) {
        std::string utf16 = marque ? "\xff\xfe" : "";
        for (const char c : jour) {
            utf16 += c;
            utf16 += '\0';
        }
        const Resultat r = verifier(&utf16);
        EXPECT_EQ(r.diagnostics,
                  "vente06-03-12.txt:1:1: erreur: fichier en UTF-16 (un octet nul sur deux), que "
                  "le rapport ne sait pas lire; l'enregistrer en texte ANSI ou UTF-8 et le "
                  "verifier de nouveau\n")
            << marque;
        EXPECT_EQ(r.erreurs, 1u);
        EXPECT_EQ(r.avertissements, 0u);
        EXPECT_EQ(r.factures, 0);
    }
}

// A name without the form "vente" + date + ".txt" has no date to compare the header's with.
TEST_F(Verification, NomSansDate) {
    const Resultat r = verifier(&jour, "mardi.txt");
    EXPECT_EQ(r.diagnostics, "");
    EXPECT_EQ(r.factures, 3);
}

// Every record of a day written on one line breaks the layout once, not once per record; a
// well-laid record after a break makes the next break worth telling again. Line 2 is the
// customer record (24 characters), the space that replaced its line end, and the article at 28;
// the line 4 that ends too soon is told at its end, after "3.25" (columns 17 to 20).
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
              "vente06-03-12.txt:4:21: attention: la ligne d'article deborde sur la ligne "
              "suivante, a \"s\": un champ manque avant lui, ou la ligne est coupee\n");
    EXPECT_EQ(r.factures, 4);
}

} // namespace
