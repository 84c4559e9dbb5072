/*
 * Reads one article line field by field in the file's order, then works out its amounts for the
 * customer's category: the subtotal, the discount rate chosen by category and selection mark, and
 * the discounted total.
 */
#include "facturation/article.h"

#include "commun/calcul.h"
#include "disposition.h"
#include "lecture/fichier.h"

namespace {

constexpr float tauxVipSelection = 0.25f;
constexpr float tauxVip = 0.2f;
constexpr float tauxMembreSelection = 0.2f;
constexpr float tauxMembre = 0.1f;
constexpr float tauxNonMembreSelection = 0.05f;
constexpr float tauxNonMembre = 0.0f;

} // namespace

float article::taux(std::int32_t categorie, char selection) {
    const bool choisi = selection == 's';
    switch (categorie) {
    case categorieVip:
        return choisi ? tauxVipSelection : tauxVip;
    case categorieMembre:
        return choisi ? tauxMembreSelection : tauxMembre;
    default:
        return choisi ? tauxNonMembreSelection : tauxNonMembre;
    }
}

article::article(fichier& lecteur, std::int32_t categorie) {
    lireChamps(categorie, [&](auto& champ, int) { lecteur >> champ; });
}

// For 3 at 10.00 for a vip with selection: sousTotal 30, tauxRabais 0.25, total 30 − 0.25 × 30 =
// 22.50.
void article::calculer(std::int32_t categorie) {
    sousTotal = enSimple(double{static_cast<float>(quantite)} * double{prix});
    tauxRabais = taux(categorie, selection);
    total = enSimple(double{sousTotal} - double{tauxRabais} * double{sousTotal});
}
