#include "verification/redaction.h"

#include "commun/utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace redaction {

namespace {

bool chiffre(char c) { return c >= '0' && c <= '9'; }

// Longest part of a word quoted in a message.
constexpr std::size_t longueurCitee = 60;

} // namespace

std::string lisible(std::string_view mot) {
    std::string texte;
    for (const char c : mot) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned>(u));
            texte += code;
        } else {
            texte += c;
        }
    }
    return texte;
}

// A long word is cut between characters: never before a UTF-8 continuation byte.
std::string entreGuillemets(std::string_view mot, bool coupe) {
    std::size_t n = mot.size();
    if (n > longueurCitee) {
        n = longueurCitee;
        while (n > longueurCitee - 3 && (static_cast<unsigned char>(mot[n]) & 0xC0) == 0x80) {
            --n;
        }
        coupe = true;
    }
    // Appended in turn: GCC 12 warns wrongly (-Wrestrict) on "\"" + a string built in place.
    std::string texte = "\"";
    texte += lisible(mot.substr(0, n));
    texte += coupe ? "...\"" : "\"";
    return texte;
}

namespace {

const char* nomDuChamp(sorte enregistrement, int champ) {
    static const char* const enTete[] = {
        "du premier mot de l'en-tete",   "du deuxieme mot de l'en-tete",
        "du troisieme mot de l'en-tete", "du quatrieme mot de l'en-tete",
        "du cinquieme mot de l'en-tete", "de la date de l'en-tete (son sixieme mot)"};
    static const char* const client[] = {"du numero du client", "du prenom du client",
                                         "du nom du client", "du statut du client",
                                         "du nombre de lignes d'articles du client"};
    static const char* const article[] = {"du numero de l'article",
                                          "de la description de l'article", "de la quantite",
                                          "du prix", "de la marque de selection"};
    switch (enregistrement) {
    case sorte::enTete:
        return enTete[champ];
    case sorte::client:
        return client[champ];
    case sorte::article:
        break;
    }
    return article[champ];
}

// The field's name as the subject of a message.
std::string sujet(sorte enregistrement, int champ) {
    std::string nom = nomDuChamp(enregistrement, champ);
    return nom.starts_with("du ") ? nom.substr(3) : nom.substr(6);
}

const char* description(genre g) {
    switch (g) {
    case genre::mot:
        return "un mot";
    case genre::entier:
        return "un nombre entier";
    case genre::nombre:
        return "un prix ecrit avec un point, comme 17.50";
    case genre::caractere:
        break;
    }
    return "une marque, s ou n";
}

std::string lignesDArticles(std::int64_t n) {
    return std::to_string(n) + (n == 1 ? " ligne d'article" : " lignes d'articles");
}

std::string suivent(std::int64_t n) {
    return n == 0 ? "aucune ne suit" : std::to_string(n) + (n == 1 ? " suit" : " suivent");
}

// What is wrong with a word that the reader took only the start of.
std::string decrireCoupure(sorte dans, int indice, const champ& ou) {
    const std::string mot = entreGuillemets(ou.mot(), ou.motCoupe);
    std::string texte = sujet(dans, indice) + " " + mot;
    const std::string_view brut = ou.mot();
    if (dans == sorte::article && indice == champPrix) {
        if (const auto virgule = brut.find(','); virgule != std::string_view::npos) {
            std::string avecPoint(brut);
            avecPoint[virgule] = '.';
            return texte + " ecrit avec une virgule: le rapport lit " +
                   lisible(brut.substr(0, virgule)) +
                   " et prend la virgule pour la marque de selection; ecrire " +
                   entreGuillemets(avecPoint, ou.motCoupe);
        }
        texte += ": ";
        std::string chiffres;
        std::copy_if(brut.begin(), brut.end(), std::back_inserter(chiffres),
                     [](char c) { return chiffre(c) || c == '.' || c == '-'; });
        return texte + "un prix s'ecrit en chiffres avec un point, sans signe ni espace; ecrire " +
               entreGuillemets(chiffres, ou.motCoupe);
    }
    texte += ": ";
    if (dans == sorte::article && indice == champSelection) {
        texte += "une seule lettre, s ou n";
        if (!brut.empty() && (chiffre(brut[0]) || brut[0] == '.')) {
            texte += " (une espace coupe-t-elle le prix?)";
        }
        return texte;
    }
    // An integer field.
    const bool lettreO = std::all_of(brut.begin(), brut.end(), [](char c) {
        return chiffre(c) || c == 'O' || c == 'o' || c == '-' || c == '+';
    });
    if (lettreO) {
        std::string avecZeros(brut);
        std::replace(avecZeros.begin(), avecZeros.end(), 'O', '0');
        std::replace(avecZeros.begin(), avecZeros.end(), 'o', '0');
        return texte + "une lettre O au lieu d'un zero; ecrire " +
               entreGuillemets(avecZeros, ou.motCoupe);
    }
    if (brut.find_first_of(".,") != std::string_view::npos) {
        return texte + "un nombre entier s'ecrit sans decimales";
    }
    return texte + "pas un nombre entier; le rapport n'en lit que le debut";
}

std::string cite(const champ& c) { return entreGuillemets(c.mot(), c.motCoupe); }

} // namespace

std::string fichierAbsent() { return "fichier absent ou illisible; aucune facture"; }

std::string fichierVide() { return "fichier vide; aucune facture"; }

std::string fichierUtf16() {
    return "fichier en UTF-16 (un octet nul sur deux), que le rapport ne sait pas lire; "
           "l'enregistrer en texte ANSI ou UTF-8 et le verifier de nouveau";
}

std::string enTeteManquante() {
    return "la ligne d'en-tete manque: la premiere ligne est la fiche d'un client; le rapport la "
           "prend pour l'en-tete et ne facture aucun client; ecrire d'abord la ligne d'en-tete, "
           "six mots dont le dernier est la date";
}

std::string dateDifferente(const std::string& date, const std::string& dateDuNom) {
    return "date " + entreGuillemets(date, false) +
           " de l'en-tete differente de celle du nom du fichier (" + lisible(dateDuNom) +
           "): les factures porteront " + entreGuillemets(date, false);
}

std::string statutVoisin(const champ& statut, std::string_view membre, bool casseSeulement) {
    return "statut " + cite(statut) + ": seul \"" + std::string(membre) +
           (casseSeulement ? "\", en minuscules," : "\", tel quel,") +
           " donne le rabais; ce client sera facture comme non-membre, sans rabais";
}

std::string nombreDeLignesNegatif(const champ& nombre) {
    return "nombre de lignes d'articles " + cite(nombre) +
           " negatif: ce client sera facture sans article";
}

std::string quantiteNulle(const champ& quantite, bool negative) {
    return "quantite " + cite(quantite) + ": zero ou moins; l'article sera facture" +
           (negative ? " pour un montant negatif, retranche de la facture"
                     : " pour un montant nul") +
           "; ecrire le nombre d'articles vendus, 1 ou plus";
}

std::string prixNegatif(const champ& prix) { return "prix " + cite(prix) + ": negatif"; }

std::string prixTropPrecis(const champ& prix, double cents) {
    const double absolu = std::fabs(cents);
    char arrondi[48];
    std::snprintf(arrondi, sizeof arrondi, "%s%.0f.%02.0f", cents < 0 ? "-" : "",
                  std::floor(absolu / 100), std::fmod(absolu, 100));
    return "prix " + cite(prix) +
           ": plus de deux decimales; le rapport calcule avec ce prix mais n'imprime que les "
           "cents, et ses montants ne tombent pas juste; ecrire le prix au cent pres, \"" +
           arrondi + "\"";
}

std::string descriptionLongue(const champ& description, std::size_t colonnes, std::size_t maximum) {
    return "description " + cite(description) + " de " +
           (description.motCoupe ? "plus de " + std::to_string(colonnes)
                                 : std::to_string(colonnes)) +
           " caracteres: sur la facture elle touche la quantite; " + std::to_string(maximum) +
           " caracteres au plus";
}

std::string marqueMajuscule() {
    return "marque de selection \"S\": seul \"s\", en minuscule, met l'article en selection; il "
           "sera facture sans le rabais de selection";
}

std::string marqueInconnue(char marque) {
    return "marque de selection " + entreGuillemets(std::string_view(&marque, 1), false) +
           ": ni s ni n; l'article sera facture sans le rabais de selection";
}

namespace {

const char* quoi(sorte s) {
    static const char* const noms[] = {"l'en-tete", "la fiche du client", "la ligne d'article"};
    return noms[static_cast<int>(s)];
}

} // namespace

std::string commenceAuMilieu(sorte s, const champ& ou) {
    return std::string(quoi(s)) + " commence au milieu d'une ligne, a " + cite(ou) +
           ": un champ en trop ou mal ecrit avant lui decale la lecture";
}

std::string deborde(sorte s, const champ& ou) {
    return std::string(quoi(s)) + " deborde sur la ligne suivante, a " + cite(ou) +
           ": un champ manque avant lui, ou la ligne est coupee";
}

std::string coupure(sorte dans, int indice, const champ& ou, const champ* prix) {
    if (prix != nullptr) {
        return "prix " + cite(*prix) + " puis " + cite(ou) +
               " au lieu de la marque de selection, une seule lettre, s ou n (une espace "
               "coupe-t-elle le prix?)";
    }
    return decrireCoupure(dans, indice, ou);
}

std::string coupureSansArret() { return "; la suite du mot est lue comme le champ suivant"; }

std::string consequence(sorte dans, const champ& ou, const champ* message,
                        const factureEnCours& f) {
    // Told at another word than the one where the reading stopped.
    const bool ailleurs = message != nullptr;
    const std::string lieu =
        ou.finFichier ? "a la fin du fichier" : "ligne " + std::to_string(ou.ligne);
    std::string texte =
        ailleurs && (ou.finFichier || ou.ligne != message->ligne) ? lieu + ", " : "";
    switch (dans) {
    case sorte::enTete:
        return "aucun client ne sera facture";
    case sorte::client:
        return ailleurs ? "la lecture s'arrete " + lieu +
                              " et les clients suivants ne seront pas factures"
                        : "ce client et les suivants ne seront pas factures";
    case sorte::article:
        break;
    }
    return texte + "la facture " + std::to_string(f.numero) + " s'arrete la (ligne d'article " +
           std::to_string(f.ligne) + " sur " + std::to_string(f.nbLignes) + " du client " +
           std::to_string(f.noClient) + ") et les clients suivants ne seront pas factures";
}

std::string compteTropGrand(const factureEnCours& f, std::int64_t lues, const std::string& puis) {
    return "le client " + std::to_string(f.noClient) + " annonce " + lignesDArticles(f.nbLignes) +
           " et " + suivent(lues) + ", " + puis +
           "; corriger ce nombre ou ajouter la ligne d'article qui manque; la facture " +
           std::to_string(f.numero) + " s'arrete la et les clients suivants ne seront pas factures";
}

std::string puisFinDuFichier() { return "puis le fichier finit"; }

std::string puisFicheDeClient(std::uint64_t ligne) {
    return "puis ligne " + std::to_string(ligne) + " la fiche d'un client";
}

std::string compteTropPetit(const factureEnCours& f, std::int64_t nombre, std::uint64_t ligne) {
    const std::string l = std::to_string(ligne);
    return "le client " + std::to_string(f.noClient) + " annonce " + lignesDArticles(f.nbLignes) +
           " et " + suivent(nombre) + ": ligne " + l +
           ", une ligne d'article la ou la fiche d'un client etait attendue; corriger ce nombre "
           "ou ajouter la fiche du client qui manque; les clients a partir de la ligne " +
           l + " ne seront pas factures";
}

std::string finAuLieuDe(sorte dans, int indice, genre attendu) {
    return std::string("fin du fichier au lieu ") + nomDuChamp(dans, indice) + " (" +
           description(attendu) + ")";
}

std::string horsLimites(sorte dans, int indice, const champ& ou) {
    return sujet(dans, indice) + " " + cite(ou) +
           (ou.mot()[0] == '-' ? ": trop petit (le plus petit est -2147483648)"
                             : ": trop grand (le plus grand est 2147483647)");
}

std::string auLieuDe(sorte dans, int indice, const champ& ou, genre attendu) {
    return (ou.finFichier ? std::string("fin du fichier") : cite(ou)) + " au lieu " +
           nomDuChamp(dans, indice) + " (" + description(attendu) + ")";
}

std::string nomEnTroisMots(const std::vector<std::string>& mots, const champ& ou) {
    const std::string a = lisible(mots[0]);
    const std::string b = lisible(mots[1]);
    const std::string c = lisible(mots[2]);
    return cite(ou) + " au lieu du nombre de lignes d'articles du client: le prenom et le nom " +
           "tiennent en trois mots, \"" + a + " " + b + " " + c +
           "\"; un prenom ou un nom de deux mots s'ecrit en un seul, avec un trait d'union: \"" +
           a + "-" + b + " " + c + "\" ou \"" + a + " " + b + "-" + c + "\"";
}

} // namespace redaction
