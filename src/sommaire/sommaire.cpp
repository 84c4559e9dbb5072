/*
 * Builds a day's report summary in float fields. ajouter accumulates each invoice's quantity,
 * total, discount, taxes and customer category. finaliser then turns the sums and counts into an
 * average and percentages, and operator<< prints the result. Each sum is worked out in double and
 * stored back through enSimple, and the invoice count goes through sommeModulo.
 */
#include "sommaire/sommaire.h"

#include "commun/calcul.h"
#include "facturation/facture.h"

#include <iomanip>
#include <ostream>
#include <utility>

sommaire::sommaire(std::string date) : date(std::move(date)) {}

void sommaire::ajouter(const facture& f) {
    nbFactures = sommeModulo(nbFactures, 1);
    moyenneArticles = enSimple(double{moyenneArticles} + static_cast<double>(f.nbArticles));
    montantTotal = enSimple(double{montantTotal} + double{f.total});
    totalRabais = enSimple(double{totalRabais} + double{f.epargne});
    totalTaxes = enSimple(double{totalTaxes} + (double{f.tps} + double{f.tvq}));
    switch (f.categorieClient()) {
    case categorieVip:
        pctVip = enSimple(double{pctVip} + 1.0);
        break;
    case categorieMembre:
        pctMembre = enSimple(double{pctMembre} + 1.0);
        break;
    default:
        pctNonMembre = enSimple(double{pctNonMembre} + 1.0);
        break;
    }
}

void sommaire::finaliser() {
    // With no invoice the fields are left untouched: dividing by the count would divide by zero,
    // and the printout shows the no-sales line instead.
    if (nbFactures == 0) {
        return;
    }
    const auto n = static_cast<double>(nbFactures);
    moyenneArticles = enSimple(double{moyenneArticles} / n);
    // Derived rather than summed: total plus discounts minus taxes, so 115.00 + 10.00 - 15.00
    // gives 110.00.
    montantAvantRabais =
        enSimple((double{montantTotal} + double{totalRabais}) - double{totalTaxes});
    // Counts become percentages in place: 3 members out of 4 invoices give 75.
    pctMembre = enSimple(double{pctMembre} / n * 100.0);
    pctNonMembre = enSimple(double{pctNonMembre} / n * 100.0);
    pctVip = enSimple(double{pctVip} / n * 100.0);
}

std::ostream& operator<<(std::ostream& os, const sommaire& s) {
    if (s.nbFactures == 0) {
        // A width left pending by the caller must not pad the line.
        os.width(0);
        return os << "aucune vente pour la journee de " << s.date << std::endl;
    }
    // These settings stay on the stream after the call; fixed with precision 2 prints every float
    // field with two decimals.
    os << std::setprecision(2) << std::fixed << std::right;
    os << std::setw(46) << "Sommaire des factures du " << s.date << "\n"
       << std::setw(56) << "==================================="
       << "\n\n"
       << std::setw(42) << "Nombre de factures :" << std::setw(14) << s.nbFactures << std::endl;
    os << std::setw(42) << "Moyenne d'article par client :" << std::setw(14)
       << tronquer(double{s.moyenneArticles}) << "\n\n"
       << std::setw(42) << "Montant total des factures avant rabais :" << std::setw(12)
       << s.montantAvantRabais << " $\n"
       << std::setw(42) << "Montant total des rabais :" << std::setw(12) << s.totalRabais << " $\n"
       << std::setw(42) << "Montant total des taxes :" << std::setw(12) << s.totalTaxes << " $\n"
       << std::setw(42) << "Montant total avec rabais et taxes :" << std::setw(12) << s.montantTotal
       << " $\n\n"
       << std::setw(42) << "Clients membre :" << std::setw(12) << s.pctMembre << " %\n"
       << std::setw(42) << "Clients VIP :" << std::setw(12) << s.pctVip << " %\n"
       << std::setw(42) << "Clients Non-membre :" << std::setw(12) << s.pctNonMembre << " %\n";
    return os;
}
