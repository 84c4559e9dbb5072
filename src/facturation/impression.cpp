#include "facturation/impression.h"

#include "commun/calcul.h"
#include "facturation/article.h"
#include "facturation/facture.h"
#include "facturation/texteTamponne.h"

#include <ios>
#include <ostream>
#include <string_view>

namespace {

constexpr std::string_view regle =
    "    =======================================================================\n";

// The state the printout leaves its stream in: fixed, precision 2, right justified, no width
// pending.
void etatFinal(std::ostream& os) {
    os.setf(std::ios::fixed, std::ios::floatfield);
    os.precision(2);
    os.setf(std::ios::right, std::ios::adjustfield);
    os.width(0);
}

// One article line, ended by an end of line with flush.
void imprimerLigne(std::ostream& os, const article& a, bool ordinaire) {
    // A width left pending by the caller does not widen the leading spaces.
    etatFinal(os);
    texteTamponne t(os, ordinaire);
    t.mot("    ")
        .entier(a.numero, 8, true)
        .champ(a.description, 14, true)
        .entier(a.quantite)
        .montant(a.prix, 9)
        .mot("$")
        .montant(a.sousTotal, 9)
        .mot("$")
        .champ(a.selection == 's' ? "oui" : "non", 9, false)
        .entier(tronquer(double{a.tauxRabais} * 100.0), 9)
        .mot("%")
        .montant(a.total, 8)
        .mot("$")
        .finDeLigne();
}

} // namespace

std::ostream& operator<<(std::ostream& os, const article& a) {
    imprimerLigne(os, a, texteTamponne::estOrdinaire(os));
    return os;
}

std::ostream& operator<<(std::ostream& os, const facture& f) {
    etatFinal(os);
    const bool ordinaire = texteTamponne::estOrdinaire(os);
    texteTamponne t(os, ordinaire);
    t.champ("Magasin chez Bonprix", 70, true)
        .champ("No : ", 8, false)
        .entier(f.numero)
        .finDeLigne();
    t.champ("4120 blv. Berthier", 69, true).champ(f.date, 9, false).finDeLigne();
    t.mot("Valbrisant, Qc\n"
          "(555) 555-0134\n"
          "-------------------------------------------------------------------------------\n"
          "Client : ")
        .entier(f.noClient, 15, true)
        .mot(f.prenom)
        .mot(" ")
        .mot(f.nom)
        .mot("\n\n"
             "    No.Art. Description  Qty    Prix  Sous-Total  Selection   Rabais  Total\n")
        .mot(regle)
        .vider();

    for (const article& a : f.articles) {
        imprimerLigne(os, a, ordinaire);
    }

    t.finDeLigne();
    t.champ("sous-total : ", 59, false).montant(f.sousTotal, 15).mot("$\n");
    t.champ("tps : ", 59, false).montant(f.tps, 15).mot("$\n");
    t.champ("tvq : ", 59, false).montant(f.tvq, 15).mot("$\n");
    t.champ("total : ", 59, false).montant(f.total, 15).mot("$\n\n");
    t.mot(" Nb. d'article sur la facture : ")
        .entier(f.nbArticles, 4)
        .mot("   Aujourd'hui, vous avez epargne ")
        .montant(f.epargne, 8)
        .mot("$\n")
        .mot(regle);
    t.champ("Merci d'avoir magasine chez Bonprix\n", 57, false).mot(regle).mot("\f").vider();
    etatFinal(os);
    return os;
}
