#pragma once

#include <cstdint>

class facture;

// The figures of a day or of a period, summed from the invoices as they print them: each amount
// rounded to the cent as the invoice shows it, then added in whole cents, so that nothing is lost
// to rounding and the sums agree with the invoices that the customers received.
class chiffres {
public:
    // A completed invoice (its taxes worked out).
    void ajouter(const facture& f);
    void ajouter(const chiffres& autres);

    std::int64_t nbFactures = 0;
    // The quantities bought, as the invoices count them.
    std::int64_t nbArticles = 0;
    // Amounts in cents. avantRabais is each invoice's sous-total plus its discounts, both as
    // printed. An invoice rounds its total from its unrounded amounts, so its printed total can
    // differ by a cent from its printed sous-total and taxes: so can the sums.
    std::int64_t avantRabais = 0;
    std::int64_t rabais = 0;
    std::int64_t tps = 0;
    std::int64_t tvq = 0;
    std::int64_t total = 0;
    // Invoices by customer category.
    std::int64_t membres = 0;
    std::int64_t vip = 0;
    std::int64_t nonMembres = 0;
    // An invoice had an amount that is no number or that the sums cannot hold (beyond about 10^16
    // dollars): that invoice is left out of the amounts, which then are not the invoices' own.
    bool horsLimites = false;
};
