/*
 * Reads a customer record into an invoice, with every amount and the article list cleared first,
 * and sets erreur from the reader's state afterwards; ajouter adds each article's total, discount
 * and quantity, and calculerTaxes works out the taxes from the subtotal once every article is in.
 */
#include "facturation/facture.h"

#include "commun/calcul.h"
#include "disposition.h"
#include "lecture/fichier.h"

#include <utility>

namespace {

constexpr float tauxTps = 0.05f;
constexpr float tauxTvq = 0.085f;

} // namespace

facture::facture(std::string date) : date(std::move(date)) {}

facture::facture(fichier& lecteur, std::string date, std::int32_t numero)
    : facture(std::move(date)) {
    lire(lecteur, numero);
}

void facture::lire(fichier& lecteur, std::int32_t numero) {
    lireChamps(numero, [&](auto& champ, int) { lecteur >> champ; });
    erreur = !lecteur.estValide();
}

void facture::recommencer(std::int32_t numero) {
    erreur = false;
    sousTotal = tps = tvq = total = epargne = 0;
    nbArticles = 0;
    this->numero = numero;
    articles.clear();
}

void facture::ajouter(const article& a) {
    articles.push_back(a);
    sousTotal = enSimple(double{sousTotal} + double{a.total});
    epargne = enSimple(double{epargne} + double{a.tauxRabais} * double{a.sousTotal});
    nbArticles = sommeModulo(nbArticles, a.quantite);
}

// The second tax is on the total that includes the first: a subtotal of 100 gives tps 5, then tvq
// 8.925 on 105.
void facture::calculerTaxes() {
    total = sousTotal;
    tps = enSimple(double{total} * double{tauxTps});
    total = enSimple(double{total} + double{tps});
    tvq = enSimple(double{total} * double{tauxTvq});
    total = enSimple(double{total} + double{tvq});
}
