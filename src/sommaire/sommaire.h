#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

class facture;

// The figures of one report. While invoices are added, moyenneArticles holds the sum of their
// quantities and the three pct fields hold counts; finaliser turns them into the average and
// percentages in place, so it is called exactly once, after the last invoice.
class sommaire {
public:
    explicit sommaire(std::string date);

    void ajouter(const facture& f);
    void finaliser();

    std::int32_t nbFactures = 0;
    float moyenneArticles = 0;
    float montantAvantRabais = 0;
    float totalRabais = 0;
    float totalTaxes = 0;
    float montantTotal = 0;
    float pctMembre = 0;
    float pctVip = 0;
    float pctNonMembre = 0;
    std::string date;
};

// The day's summary, or the no-sales line when no invoice was added.
std::ostream& operator<<(std::ostream& os, const sommaire& s);
