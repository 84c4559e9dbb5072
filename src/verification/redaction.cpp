/*
 * Builds the checker's message texts in French by appending to the caller's string; each public
 * function writes one kind of diagnostic. Offending words are quoted through entreGuillemets and
 * lisible, so control bytes show as \x escapes and long words are cut. Private helpers name a
 * field by record kind and index, describe the expected kind of value, and write the shared tails:
 * where the reading stops, which invoice stops, and what a wrong count of article lines does.
 * motCorrige holds a bounded copy of a word from which a suggested spelling is built.
 */
#include "verification/redaction.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace redaction {

namespace {

using lecturesDirectes::chiffre;

// ASCII control bytes: below 0x20, and DEL.
bool controle(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

// Longest part of a word quoted in a message.
constexpr std::size_t longueurCitee = 60;

} // namespace

// Copies each run of bytes other than control bytes as it is, and each control byte as \x and two
// upper-case hex digits; e.g. a tab becomes \x09. Bytes at or above 0x80 are copied unchanged.
void lisible(std::string& texte, std::string_view mot) {
    while (!mot.empty()) {
        const auto ici = std::find_if(mot.begin(), mot.end(), controle);
        texte.append(mot.begin(), ici);
        if (ici == mot.end()) {
            return;
        }
        static constexpr char hex[] = "0123456789ABCDEF";
        const auto u = static_cast<unsigned char>(*ici);
        texte += "\\x";
        texte += hex[u >> 4];
        texte += hex[u & 0xF];
        // Drops the run just copied and the escaped byte.
        mot.remove_prefix(static_cast<std::size_t>(ici - mot.begin()) + 1);
    }
}

// A long word is cut between characters: never before a UTF-8 continuation byte.
void entreGuillemets(std::string& texte, std::string_view mot, bool coupe) {
    // A word longer than longueurCitee is cut and marked cut. The cut backs off while the next
    // byte is a UTF-8 continuation byte, but never below 57 bytes, so a long run of continuation
    // bytes can still be split.
    std::size_t n = mot.size();
    if (n > longueurCitee) {
        n = longueurCitee;
        while (n > longueurCitee - 3 && (static_cast<unsigned char>(mot[n]) & 0xC0) == 0x80) {
            --n;
        }
        coupe = true;
    }
    texte += '"';
    lisible(texte, mot.substr(0, n));
    texte += coupe ? "...\"" : "\"";
}

namespace {

// The switch follows sorte, so its table choice does not rest on the enum's numeric values.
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
std::string_view sujet(sorte enregistrement, int champ) {
    // Drops the leading article: every name not starting with "du " starts with "de la ", so "du
    // prix" gives "prix" and "de la quantite" gives "quantite".
    const std::string_view nom = nomDuChamp(enregistrement, champ);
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

// The noun is singular only for exactly 1, so 0 takes the plural.
void lignesDArticles(std::string& texte, std::int64_t n) {
    nombre(texte, n);
    texte += n == 1 ? " ligne d'article" : " lignes d'articles";
}

void suivent(std::string& texte, std::int64_t n) {
    // Zero is worded "aucune ne suit" rather than as a number.
    if (n == 0) {
        texte += "aucune ne suit";
        return;
    }
    nombre(texte, n);
    texte += n == 1 ? " suit" : " suivent";
}

// The word is marked cut when the field's motCoupe says the reader kept only its start.
void cite(std::string& texte, const champ& c) { entreGuillemets(texte, c.mot(), c.motCoupe); }

// A word of a field, at most champ::motMaximum bytes, with some bytes changed.
class motCorrige {
public:
    // Copies at most motMaximum bytes into a fixed array; the cut is shown by the caller through
    // motCoupe.
    explicit motCorrige(std::string_view mot) : taille(std::min(mot.size(), sizeof octets)) {
        std::copy_n(mot.begin(), taille, octets);
    }
    char& operator[](std::size_t i) { return octets[i]; }
    std::string_view texte() const { return {octets, taille}; }
    // Keeps only the bytes for which garder is true.
    template <typename F> void filtrer(F garder) {
        // remove_if, unlike copy_if, may write where it reads.
        taille = static_cast<std::size_t>(
            std::remove_if(octets, octets + taille, [&](char c) { return !garder(c); }) - octets);
    }
    // Applies par to each byte in place.
    template <typename F> void remplacer(F par) {
        std::transform(octets, octets + taille, octets, par);
    }

private:
    char octets[champ::motMaximum];
    std::size_t taille;
};

// What is wrong with a word that the reader took only the start of.
void decrireCoupure(std::string& texte, sorte dans, int indice, const champ& ou) {
    texte += sujet(dans, indice);
    texte += ' ';
    cite(texte, ou);
    const std::string_view brut = ou.mot();
    if (dans == sorte::article && indice == champPrix) {
        // e.g. "17,50" says the report reads 17 and suggests "17.50".
        if (const auto virgule = brut.find(','); virgule != std::string_view::npos) {
            motCorrige avecPoint(brut);
            avecPoint[virgule] = '.';
            texte += " ecrit avec une virgule: le rapport lit ";
            lisible(texte, brut.substr(0, virgule));
            texte += " et prend la virgule pour la marque de selection; ecrire ";
            entreGuillemets(texte, avecPoint.texte(), ou.motCoupe);
            return;
        }
        motCorrige chiffres(brut);
        // Any other bad price: the suggestion keeps only the bytes chiffre accepts, points and
        // minus signs.
        chiffres.filtrer([](char c) { return chiffre(c) || c == '.' || c == '-'; });
        texte += ": un prix s'ecrit en chiffres avec un point, sans signe ni espace; ecrire ";
        entreGuillemets(texte, chiffres.texte(), ou.motCoupe);
        return;
    }
    texte += ": ";
    if (dans == sorte::article && indice == champSelection) {
        texte += "une seule lettre, s ou n";
        // A mark starting with a digit or a point hints that a space split the price, e.g. "17
        // .50".
        if (!brut.empty() && (chiffre(brut[0]) || brut[0] == '.')) {
            texte += " (une espace coupe-t-elle le prix?)";
        }
        return;
    }
    // An integer field.
    const bool lettreO = std::all_of(brut.begin(), brut.end(), [](char c) {
        return chiffre(c) || c == 'O' || c == 'o' || c == '-' || c == '+';
    });
    if (lettreO) {
        motCorrige avecZeros(brut);
        avecZeros.remplacer([](char c) { return c == 'O' || c == 'o' ? '0' : c; });
        texte += "une lettre O au lieu d'un zero; ecrire ";
        entreGuillemets(texte, avecZeros.texte(), ou.motCoupe);
        return;
    }
    // Checked after the letter O case, so "2.5" as a count is told as having decimals.
    if (brut.find_first_of(".,") != std::string_view::npos) {
        texte += "un nombre entier s'ecrit sans decimales";
        return;
    }
    texte += "pas un nombre entier; le rapport n'en lit que le debut";
}

} // namespace

const char* fichierAbsent() { return "fichier absent ou illisible; aucune facture"; }

const char* fichierVide() { return "fichier vide; aucune facture"; }

const char* fichierUtf16() {
    return "fichier en UTF-16 (un octet nul sur deux), que le rapport ne sait pas lire; "
           "l'enregistrer en texte ANSI ou UTF-8 et le verifier de nouveau";
}

const char* enTeteManquante() {
    return "la ligne d'en-tete manque: la premiere ligne est la fiche d'un client; le rapport la "
           "prend pour l'en-tete et ne facture aucun client; ecrire d'abord la ligne d'en-tete, "
           "six mots dont le dernier est la date";
}

void dateDifferente(std::string& texte, std::string_view date, std::string_view dateDuNom) {
    texte += "date ";
    entreGuillemets(texte, date, false);
    texte += " de l'en-tete differente de celle du nom du fichier (";
    lisible(texte, dateDuNom);
    texte += "): les factures porteront ";
    entreGuillemets(texte, date, false);
}

void statutVoisin(std::string& texte, const champ& statut, std::string_view membre,
                  bool casseSeulement) {
    texte += "statut ";
    cite(texte, statut);
    texte += ": seul \"";
    texte += membre;
    texte += casseSeulement ? "\", en minuscules," : "\", tel quel,";
    texte += " donne le rabais; ce client sera facture comme non-membre, sans rabais";
}

void nombreDeLignesNegatif(std::string& texte, const champ& nombre) {
    texte += "nombre de lignes d'articles ";
    cite(texte, nombre);
    texte += " negatif: ce client sera facture sans article";
}

// negative picks the wording for a quantity below zero rather than exactly zero.
void quantiteNulle(std::string& texte, const champ& quantite, bool negative) {
    texte += "quantite ";
    cite(texte, quantite);
    texte += ": zero ou moins; l'article sera facture";
    texte +=
        negative ? " pour un montant negatif, retranche de la facture" : " pour un montant nul";
    texte += "; ecrire le nombre d'articles vendus, 1 ou plus";
}

void prixNegatif(std::string& texte, const champ& prix) {
    texte += "prix ";
    cite(texte, prix);
    texte += ": negatif";
}

// cents is the price already rounded to whole cents; the sign is written apart so floor and fmod
// work on the absolute value, e.g. -1751 gives "-17.51" and -5 gives "-0.05".
void prixTropPrecis(std::string& texte, const champ& prix, double cents) {
    const double absolu = std::fabs(cents);
    char arrondi[48];
    std::snprintf(arrondi, sizeof arrondi, "%s%.0f.%02.0f", cents < 0 ? "-" : "",
                  std::floor(absolu / 100), std::fmod(absolu, 100));
    texte += "prix ";
    cite(texte, prix);
    texte += ": plus de deux decimales; le rapport calcule avec ce prix mais n'imprime que les "
             "cents, et ses montants ne tombent pas juste; ecrire le prix au cent pres, \"";
    texte += arrondi;
    texte += '"';
}

// For a cut word the length is only a lower bound, hence "de plus de".
void descriptionLongue(std::string& texte, const champ& description, std::size_t colonnes,
                       std::size_t maximum) {
    texte += "description ";
    cite(texte, description);
    texte += description.motCoupe ? " de plus de " : " de ";
    nombre(texte, colonnes);
    texte += " caracteres: sur la facture elle touche la quantite; ";
    nombre(texte, maximum);
    texte += " caracteres au plus";
}

const char* marqueMajuscule() {
    return "marque de selection \"S\": seul \"s\", en minuscule, met l'article en selection; il "
           "sera facture sans le rabais de selection";
}

void marqueInconnue(std::string& texte, char marque) {
    texte += "marque de selection ";
    // The mark goes through lisible, so a control byte shows escaped.
    entreGuillemets(texte, std::string_view(&marque, 1), false);
    texte += ": ni s ni n; l'article sera facture sans le rabais de selection";
}

namespace {

// Indexed by sorte's value, so the array's order must match enTete, client, article.
const char* quoi(sorte s) {
    static const char* const noms[] = {"l'en-tete", "la fiche du client", "la ligne d'article"};
    return noms[static_cast<int>(s)];
}

// Where the reading stops: the line of ou, or the end of the file.
void lieu(std::string& texte, const champ& ou) {
    if (ou.finFichier) {
        texte += "a la fin du fichier";
        return;
    }
    texte += "ligne ";
    nombre(texte, ou.ligne);
}

} // namespace

void commenceAuMilieu(std::string& texte, sorte s, const champ& ou) {
    texte += quoi(s);
    texte += " commence au milieu d'une ligne, a ";
    cite(texte, ou);
    texte += ": un champ en trop ou mal ecrit avant lui decale la lecture";
}

void deborde(std::string& texte, sorte s, const champ& ou) {
    texte += quoi(s);
    texte += " deborde sur la ligne suivante, a ";
    cite(texte, ou);
    texte += ": un champ manque avant lui, ou la ligne est coupee";
}

// With prix given, the price is quoted along with the word read in place of the mark; without it,
// the cut word alone is described.
void coupure(std::string& texte, sorte dans, int indice, const champ& ou, const champ* prix) {
    if (prix == nullptr) {
        decrireCoupure(texte, dans, indice, ou);
        return;
    }
    texte += "prix ";
    cite(texte, *prix);
    texte += " puis ";
    cite(texte, ou);
    texte += " au lieu de la marque de selection, une seule lettre, s ou n (une espace "
             "coupe-t-elle le prix?)";
}

const char* coupureSansArret() { return "; la suite du mot est lue comme le champ suivant"; }

void consequence(std::string& texte, sorte dans, const champ& ou, const champ* message,
                 const factureEnCours& f) {
    texte += "; ";
    // Told at another word than the one where the reading stopped.
    const bool ailleurs = message != nullptr;
    switch (dans) {
    case sorte::enTete:
        texte += "aucun client ne sera facture";
        return;
    case sorte::client:
        // When the message was told at another word, the customer wording adds where the reading
        // actually stops.
        if (ailleurs) {
            texte += "la lecture s'arrete ";
            lieu(texte, ou);
            texte += " et les clients suivants ne seront pas factures";
        } else {
            texte += "ce client et les suivants ne seront pas factures";
        }
        return;
    case sorte::article:
        break;
    }
    if (ailleurs && (ou.finFichier || ou.ligne != message->ligne)) {
        lieu(texte, ou);
        texte += ", ";
    }
    texte += "la facture ";
    nombre(texte, f.numero);
    texte += " s'arrete la (ligne d'article ";
    nombre(texte, f.ligne);
    texte += " sur ";
    nombre(texte, f.nbLignes);
    texte += " du client ";
    nombre(texte, f.noClient);
    texte += ") et les clients suivants ne seront pas factures";
}

namespace {

// "le client 1021 annonce 2 lignes d'articles et 1 suit".
void annonce(std::string& texte, const factureEnCours& f, std::int64_t n) {
    texte += "le client ";
    nombre(texte, f.noClient);
    texte += " annonce ";
    lignesDArticles(texte, f.nbLignes);
    texte += " et ";
    suivent(texte, n);
}

} // namespace

// A ligneDuClient of 0 is worded as the file ending after the lines read.
void compteTropGrand(std::string& texte, const factureEnCours& f, std::int64_t lues,
                     std::uint64_t ligneDuClient) {
    annonce(texte, f, lues);
    if (ligneDuClient == 0) {
        texte += ", puis le fichier finit";
    } else {
        texte += ", puis ligne ";
        nombre(texte, ligneDuClient);
        texte += " la fiche d'un client";
    }
    texte += "; corriger ce nombre ou ajouter la ligne d'article qui manque; la facture ";
    nombre(texte, f.numero);
    texte += " s'arrete la et les clients suivants ne seront pas factures";
}

// Both the wrong line and the customers lost from it are given by the same line number.
void compteTropPetit(std::string& texte, const factureEnCours& f, std::int64_t n,
                     std::uint64_t ligne) {
    annonce(texte, f, n);
    texte += ": ligne ";
    nombre(texte, ligne);
    texte += ", une ligne d'article la ou la fiche d'un client etait attendue; corriger ce nombre "
             "ou ajouter la fiche du client qui manque; les clients a partir de la ligne ";
    nombre(texte, ligne);
    texte += " ne seront pas factures";
}

namespace {

// " au lieu du prix (un prix ecrit avec un point, comme 17.50)".
void auLieuDuChamp(std::string& texte, sorte dans, int indice, genre attendu) {
    texte += " au lieu ";
    texte += nomDuChamp(dans, indice);
    texte += " (";
    texte += description(attendu);
    texte += ')';
}

} // namespace

void finAuLieuDe(std::string& texte, sorte dans, int indice, genre attendu) {
    texte += "fin du fichier";
    auLieuDuChamp(texte, dans, indice, attendu);
}

// The first byte of the word picks which 32-bit bound is named, so mot must not be empty.
void horsLimites(std::string& texte, sorte dans, int indice, const champ& ou) {
    texte += sujet(dans, indice);
    texte += ' ';
    cite(texte, ou);
    texte += ou.mot()[0] == '-' ? ": trop petit (le plus petit est -2147483648)"
                                : ": trop grand (le plus grand est 2147483647)";
}

void auLieuDe(std::string& texte, sorte dans, int indice, const champ& ou, genre attendu) {
    // At end of file there is no word to quote.
    if (ou.finFichier) {
        texte += "fin du fichier";
    } else {
        cite(texte, ou);
    }
    auLieuDuChamp(texte, dans, indice, attendu);
}

// mots needs at least three words; the message offers the three ways to read them as a first and a
// last name, e.g. "A B C", "A-B C" and "A B-C".
void nomEnTroisMots(std::string& texte, const std::vector<std::string>& mots, const champ& ou) {
    // The three words between quotes, joined by those two characters.
    const auto nom = [&](char entre1, char entre2) {
        texte += '"';
        lisible(texte, mots[0]);
        texte += entre1;
        lisible(texte, mots[1]);
        texte += entre2;
        lisible(texte, mots[2]);
        texte += '"';
    };
    cite(texte, ou);
    texte += " au lieu du nombre de lignes d'articles du client: le prenom et le nom tiennent en "
             "trois mots, ";
    nom(' ', ' ');
    texte += "; un prenom ou un nom de deux mots s'ecrit en un seul, avec un trait d'union: ";
    nom('-', ' ');
    texte += " ou ";
    nom(' ', '-');
}

} // namespace redaction
