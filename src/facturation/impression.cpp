// The invoice printout: fixed columns that the store's staff and the invoice files rely on to
// the byte. Widths apply to the next item only; justification lasts until set again, and the
// stream is left as the last step set it (fixed, precision 2, right justified).

#include "facturation/article.h"
#include "facturation/calcul.h"
#include "facturation/facture.h"

#include <iomanip>
#include <ostream>

namespace {

constexpr const char* regle =
    "    =======================================================================\n";

void montants(std::ostream& os) { os << std::setprecision(2) << std::fixed; }

} // namespace

std::ostream& operator<<(std::ostream& os, const article& a) {
    montants(os);
    // A width left pending by the caller must not widen the leading spaces.
    os.width(0);
    os << "    " << std::left << std::setw(8) << a.numero << std::setw(14) << a.description
       << a.quantite << std::right << std::setw(9) << a.prix << '$' << std::setw(9) << a.sousTotal
       << '$' << std::setw(9) << (a.selection == 's' ? "oui" : "non") << std::setw(9)
       << tronquer(double{a.tauxRabais} * 100.0) << '%' << std::setw(8) << a.total << '$'
       << std::endl;
    return os;
}

std::ostream& operator<<(std::ostream& os, const facture& f) {
    montants(os);
    os << std::left << std::setw(70) << "Magasin chez Bonprix" << std::right << std::setw(8)
       << "No : " << f.numero << std::endl;
    os << std::left << std::setw(69) << "4120 blv. Berthier" << std::right << std::setw(9) << f.date
       << std::endl;
    os << "Valbrisant, Qc\n"
       << "(555) 555-0134\n"
       << "-------------------------------------------------------------------------------\n";
    os << "Client : " << std::left << std::setw(15) << f.noClient << f.prenom << ' ' << f.nom
       << "\n\n";
    os << "    No.Art. Description  Qty    Prix  Sous-Total  Selection   Rabais  Total\n" << regle;

    for (const article& a : f.articles) {
        os << a;
    }

    montants(os);
    os << std::endl;
    os << std::right << std::setw(59) << "sous-total : " << std::setw(15) << f.sousTotal << "$\n"
       << std::setw(59) << "tps : " << std::setw(15) << f.tps << "$\n"
       << std::setw(59) << "tvq : " << std::setw(15) << f.tvq << "$\n"
       << std::setw(59) << "total : " << std::setw(15) << f.total << "$\n\n";

    montants(os);
    os << " Nb. d'article sur la facture : " << std::right << std::setw(4) << f.nbArticles
       << "   Aujourd'hui, vous avez epargne " << std::right << std::setw(8) << f.epargne << "$\n"
       << regle;
    os << std::right << std::setw(57) << "Merci d'avoir magasine chez Bonprix\n" << regle << '\f';
    return os;
}
