/*
 * Sums invoices into whole-cent figures. ajouter(facture) turns one invoice into a one-invoice
 * chiffres, with its amounts converted by centimes, and hands it to ajouter(chiffres). That second
 * overload always adds the counts, but adds the five amounts together or not at all. An amount
 * that is not a number, is out of range, or whose sum would overflow sets horsLimites, which then
 * stays set.
 */
#include "sommaire/chiffres.h"

#include "commun/calcul.h"
#include "facturation/article.h"
#include "facturation/facture.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using limites = std::numeric_limits<std::int64_t>;

// a + b, unless the sum leaves the 64 bits.
bool additionner(std::int64_t a, std::int64_t b, std::int64_t& somme) {
    // Checked before adding because signed overflow is undefined: with a at the maximum and b = 1,
    // a > max - 1 rejects it.
    if ((b > 0 && a > limites::max() - b) || (b < 0 && a < limites::min() - b)) {
        return false;
    }
    somme = a + b;
    return true;
}

// The cents that the invoice prints, when they fit in 64 bits with room for the sums.
bool centimes(float montant, std::int64_t& resultat) {
    const double c = enCentimes(montant);
    // Also false for NaN.
    if (!(std::fabs(c) < 1e18)) {
        return false;
    }
    resultat = static_cast<std::int64_t>(c);
    return true;
}

} // namespace

void chiffres::ajouter(const facture& f) {
    chiffres une;
    une.nbFactures = 1;
    une.nbArticles = f.nbArticles;
    switch (f.categorieClient()) {
    case categorieVip:
        une.vip = 1;
        break;
    case categorieMembre:
        une.membres = 1;
        break;
    default:
        une.nonMembres = 1;
        break;
    }
    std::int64_t sousTotal = 0;
    // avantRabais is the printed sous-total plus the printed discount: 1000 and 250 cents give
    // 1250. If any step fails, this invoice's amounts are zeroed below, while its counts still go
    // in.
    une.horsLimites =
        !(centimes(f.sousTotal, sousTotal) && centimes(f.epargne, une.rabais) &&
          centimes(f.tps, une.tps) && centimes(f.tvq, une.tvq) && centimes(f.total, une.total) &&
          additionner(sousTotal, une.rabais, une.avantRabais));
    if (une.horsLimites) {
        une.rabais = une.tps = une.tvq = une.total = une.avantRabais = 0;
    }
    ajouter(une);
}

void chiffres::ajouter(const chiffres& autres) {
    nbFactures += autres.nbFactures;
    nbArticles += autres.nbArticles;
    membres += autres.membres;
    vip += autres.vip;
    nonMembres += autres.nonMembres;
    horsLimites = horsLimites || autres.horsLimites;

    // All the amounts or none, so that the row still adds up.
    chiffres somme = *this;
    // The sums go into a copy, so that a failure part way through leaves every amount of this
    // object as it was.
    if (additionner(avantRabais, autres.avantRabais, somme.avantRabais) &&
        additionner(rabais, autres.rabais, somme.rabais) &&
        additionner(tps, autres.tps, somme.tps) && additionner(tvq, autres.tvq, somme.tvq) &&
        additionner(total, autres.total, somme.total)) {
        avantRabais = somme.avantRabais;
        rabais = somme.rabais;
        tps = somme.tps;
        tvq = somme.tvq;
        total = somme.total;
    } else {
        horsLimites = true;
    }
}
