#pragma once

#include "disposition.h"
#include "verification/reperage.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The wording of the checker's messages, in French without accents: what was found, what the
// report will do with it and what to write instead. Each function gives the text after
// "erreur: " or "attention: ", appended to texte (the checker keeps the texts of a record's
// diagnostics one after the other in one string); where it stands is the diagnosis' business
// (verification.cpp).
namespace redaction {

using disposition::genre;
using disposition::sorte;

// The place of each field in its record, as the messages and the diagnosis name them.
constexpr int champNoClient = disposition::place<&facture::noClient>();
constexpr int champNom = disposition::place<&facture::nom>();
constexpr int champStatut = disposition::place<&facture::statut>();
constexpr int champNbLignes = disposition::place<&facture::nbLignes>();
constexpr int champNumero = disposition::place<&article::numero>();
constexpr int champDescription = disposition::place<&article::description>();
constexpr int champQuantite = disposition::place<&article::quantite>();
constexpr int champPrix = disposition::place<&article::prix>();
constexpr int champSelection = disposition::place<&article::selection>();

// The decimal digits of n.
template <typename N> void nombre(std::string& texte, N n) {
    char chiffres[24];
    texte.append(chiffres, std::to_chars(chiffres, chiffres + sizeof chiffres, n).ptr);
}

// Control bytes written as \xNN: a diagnostic never moves the cursor nor ends its line early.
void lisible(std::string& texte, std::string_view mot);
// Between quotes, a long word cut by its start between UTF-8 characters.
void entreGuillemets(std::string& texte, std::string_view mot, bool coupe);

// The invoice being read where the reading stopped.
struct factureEnCours {
    std::int32_t numero = 0;
    std::int32_t noClient = 0;
    std::int32_t nbLignes = 0;
    // Its article line being read, from 1.
    std::int32_t ligne = 0;
};

const char* fichierAbsent();
const char* fichierVide();
const char* fichierUtf16();
const char* enTeteManquante();
void dateDifferente(std::string& texte, std::string_view date, std::string_view dateDuNom);

void statutVoisin(std::string& texte, const champ& statut, std::string_view membre,
                  bool casseSeulement);
void nombreDeLignesNegatif(std::string& texte, const champ& nombre);
void quantiteNulle(std::string& texte, const champ& quantite, bool negative);
void prixNegatif(std::string& texte, const champ& prix);
// cents: the price rounded to the cent.
void prixTropPrecis(std::string& texte, const champ& prix, double cents);
void descriptionLongue(std::string& texte, const champ& description, std::size_t colonnes,
                       std::size_t maximum);
const char* marqueMajuscule();
void marqueInconnue(std::string& texte, char marque);

// A record whose field at ou starts in the middle of a line, or after a line that ends too soon.
void commenceAuMilieu(std::string& texte, sorte s, const champ& ou);
void deborde(std::string& texte, sorte s, const champ& ou);

// A word that the reader took only the start of, the field at indice of a record of kind dans.
// prix: for a selection mark that is the end of a price cut by a space, the price read before
// it, where the message is told.
void coupure(std::string& texte, sorte dans, int indice, const champ& ou, const champ* prix);
// Added when the reading found its feet again after the cut word.
const char* coupureSansArret();

// "; " and what the stop at ou does, for an error told at ou or, when given, at another word.
void consequence(std::string& texte, sorte dans, const champ& ou, const champ* message,
                 const factureEnCours& f);

// The count of a customer against its article lines: fewer follow, then the file ends
// (ligneDuClient 0) or a customer record stands on line ligneDuClient.
void compteTropGrand(std::string& texte, const factureEnCours& f, std::int64_t suivent,
                     std::uint64_t ligneDuClient);
// More follow: an article line on line ligne where a customer record was expected.
void compteTropPetit(std::string& texte, const factureEnCours& f, std::int64_t suivent,
                     std::uint64_t ligne);

// The file ends where the field at indice was expected.
void finAuLieuDe(std::string& texte, sorte dans, int indice, genre attendu);
// An integer beyond the reader's range.
void horsLimites(std::string& texte, sorte dans, int indice, const champ& ou);
// Another word than the field's kind of value.
void auLieuDe(std::string& texte, sorte dans, int indice, const champ& ou, genre attendu);
// A customer record whose first name and name take three words (mots: the three), read up to
// the word at ou in place of the count.
void nomEnTroisMots(std::string& texte, const std::vector<std::string>& mots, const champ& ou);

} // namespace redaction
